#pragma once
// Replays an InputScript into an InputSystem: each event is pushed when the world's frame count
// reaches its frame, just before that frame's input is applied, so a replay with a fixed step
// gives the same frames every run. Positions are scaled from the reference screen to the Screen
// size of that moment (x by width, y by height).
//
// Played with InputSystem::Play, which calls Feed at the start of every BeginFrame.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "engine/input/input_script.h"

namespace engine {

class InputSystem;

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : _script(std::move(script)) {}

    // Pushes, in order, every event not yet pushed whose frame is at or before `frame` (events
    // of frames that passed before the replay began come all at once).
    void Feed(InputSystem& input, int64_t frame);
    // Every event was pushed.
    [[nodiscard]] bool finished() const { return _next >= _script.events().size(); }
    [[nodiscard]] const InputScript& script() const { return _script; }

    // A reference-screen position in the current Screen's pixels.
    [[nodiscard]] static Vec2 ReferenceToScreen(Vec2 reference);

private:
    InputScript _script;
    size_t _next = 0;
};

}  // namespace engine
