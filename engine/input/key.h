#pragma once
// Keyboard keys the engine reports. Escape doubles as the back key of phones (the backend maps
// Android's back button to it), so "back" is one query on every platform.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count  // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as written in input scripts: the enumerator's own name ("Escape", "A", "Digit1").
[[nodiscard]] std::string_view KeyName(Key key);
// The key of a name (exact, case-sensitive), or nothing for an unknown name.
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
