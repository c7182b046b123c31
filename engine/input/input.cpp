/*
 * Answers static input queries by forwarding each one to the InputSystem of the current world.
 * System() looks the world up again on every call, so nothing here outlives a world, and
 * World::System creates the InputSystem on first use. The queries share one rule: test for a
 * missing system first, then forward.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"

namespace engine {

InputSystem* Input::System() {
    World* world = World::Current();
    return world ? &world->System<InputSystem>() : nullptr;
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s ? s->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* s = System();
    // InputSystem::GetTouch asserts on a bad index, so the range is checked first: with two
    // touches, index 2 gives the cancelled touch.
    if (!s || index < 0 || index >= s->touchCount()) return Touch{.phase = TouchPhase::Canceled};
    return s->GetTouch(index);
}

const Touch* Input::firstTouch() {
    const InputSystem* s = System();
    return s ? s->firstTouch() : nullptr;
}

bool Input::multiTouchEnabled() {
    const InputSystem* s = System();
    // Having no world counts as enabled, unlike the other flags.
    return !s || s->multiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (InputSystem* s = System()) s->SetMultiTouchEnabled(enabled);
}

bool Input::pointerPressed() {
    const InputSystem* s = System();
    return s && s->pointerPressed();
}

bool Input::pointerHeld() {
    const InputSystem* s = System();
    return s && s->pointerHeld();
}

bool Input::pointerReleased() {
    const InputSystem* s = System();
    return s && s->pointerReleased();
}

Vec2 Input::pointerPosition() {
    const InputSystem* s = System();
    return s ? s->pointerPosition() : Vec2{};
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* s = System();
    return s && s->GetKeyDown(key);
}

bool Input::GetKey(Key key) {
    const InputSystem* s = System();
    return s && s->GetKey(key);
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* s = System();
    return s && s->GetKeyUp(key);
}

}  // namespace engine
