#pragma once
// Static shorthands for the current world's InputSystem (World::Current()), for code that has no
// world at hand. With no world they answer as if nothing were touched or pressed.

#include "engine/input/input_system.h"

namespace engine {

class Input {
public:
    Input() = delete;  // only static members

    [[nodiscard]] static int touchCount();
    // The touch at index, or a cancelled default touch when out of range.
    [[nodiscard]] static Touch GetTouch(int index);
    // The pointer's touch (see InputSystem::firstTouch), or nullptr.
    [[nodiscard]] static const Touch* firstTouch();
    [[nodiscard]] static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    [[nodiscard]] static bool pointerPressed();
    [[nodiscard]] static bool pointerHeld();
    [[nodiscard]] static bool pointerReleased();
    [[nodiscard]] static Vec2 pointerPosition();

    [[nodiscard]] static bool GetKeyDown(Key key);
    [[nodiscard]] static bool GetKey(Key key);
    [[nodiscard]] static bool GetKeyUp(Key key);

private:
    [[nodiscard]] static InputSystem* System();
};

}  // namespace engine
