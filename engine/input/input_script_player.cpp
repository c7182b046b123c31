/*
 * Pushes due script events into the InputSystem's queue, moving a cursor that never goes back and
 * relies on the events being sorted by frame.
 */
#include "engine/input/input_script_player.h"

#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace engine {

void InputScriptPlayer::Feed(InputSystem& input, int64_t frame) {
    const auto& events = _script.events();
    for (; _next < events.size() && events[_next].frame <= frame; ++_next) {
        InputEvent event = events[_next].event;
        event.position = ReferenceToScreen(event.position);
        input.Push(event);
    }
}

Vec2 InputScriptPlayer::ReferenceToScreen(Vec2 reference) {
    const Vec2 size = InputScript::kReferenceSize;
    // On a 2560x1440 screen, (640, 360) becomes (1280, 720).
    return {reference.x * static_cast<float>(Screen::width()) / size.x,
            reference.y * static_cast<float>(Screen::height()) / size.y};
}

}  // namespace engine
