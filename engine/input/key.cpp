/*
 * Translates between Key values and their script names through one table: a key's value is its
 * index there, and a name is found by scanning for an exact match.
 */
#include "engine/input/key.h"

#include <array>

namespace engine {
namespace {

// Indexed by the enumerator's value; the static_assert below catches a key added without a name.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Escape", "Space",  "Return", "Backspace", "Tab",    "Left",   "Right",  "Up",     "Down",
    "A",      "B",      "C",      "D",         "E",      "F",      "G",      "H",      "I",
    "J",      "K",      "L",      "M",         "N",      "O",      "P",      "Q",      "R",
    "S",      "T",      "U",      "V",         "W",      "X",      "Y",      "Z",      "Digit0",
    "Digit1", "Digit2", "Digit3", "Digit4",    "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1",     "F2",     "F3",     "F4",        "F5",     "F6",     "F7",     "F8",     "F9",
    "F10",    "F11",    "F12",
};
// The array's size is fixed at kKeyCount, so one name too few leaves an empty view in the last
// slot and stops the build.
static_assert(kNames.back() == "F12", "every key needs its name, in enumerator order");

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // Key::Count, or a value cast from beyond it, gives an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
