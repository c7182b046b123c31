/*
 * Converts trimmed text to a bool or a number, giving nothing when the text does not fit as a
 * whole. The number readers share ToNumber, which differs between them only by the result type.
 */
#include "game/sdk/remote_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game::RemoteText {
namespace {

// Only a is lowered, so b must be given in lower case. Texts of different length are unequal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == y;
    });
}

template <class T>
std::optional<T> ToNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at "p" and gives nothing, as does a value out
    // of range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // Both ends are known to exist here: " a b " has first 1 and last 3, so 3 characters remain.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<bool> ToBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return {};
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::optional<int64_t> ToInt64(std::string_view text) {
    return ToNumber<int64_t>(text);
}

std::optional<double> ToDouble(std::string_view text) {
    return ToNumber<double>(text);
}

}  // namespace game::RemoteText
