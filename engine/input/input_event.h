#pragma once
// A raw input event as a backend or a script hands it to the InputSystem.

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

struct InputEvent {
    enum class Type {
        PointerDown,    // finger, position
        PointerMove,    // finger, position
        PointerUp,      // finger, position
        PointerCancel,  // finger
        KeyDown,        // key
        KeyUp,          // key
        FocusLost,      // every held touch is cancelled and every held key released
    };

    Type type = Type::PointerDown;
    FingerId finger = 0;
    Vec2 position;  // screen pixels
    Key key = Key::Escape;

    [[nodiscard]] bool isPointer() const {
        return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp ||
               type == Type::PointerCancel;
    }
    [[nodiscard]] bool isKey() const { return type == Type::KeyDown || type == Type::KeyUp; }
    constexpr bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
