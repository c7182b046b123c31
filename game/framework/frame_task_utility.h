#pragma once
// Runs frame tasks and delayed actions on the GlobalTaskRunner, so they go on whatever happens to
// the code that asked for them. Once the app is quitting there is no runner: tasks asked for
// then do not run.

#include <functional>

#include "engine/core/frame_task.h"

namespace game {

class FrameTaskUtility {
public:
    // Runs `routine` on the runner; an empty handle when there is no runner.
    static engine::TaskHandle Start(engine::FrameTask routine);
    // Stops a task started with Start; does nothing once the runner has been destroyed.
    static void Stop(engine::TaskHandle routine);

    // Runs `action` once at the end of the current frame.
    static void RunAtEndOfFrame(std::function<void()> action);
    // Runs `action` once after the next fixed physics step.
    static void RunAfterFixedStep(std::function<void()> action);
    // Runs `action` once after `seconds` of scaled game time.
    static void RunAfterSeconds(float seconds, std::function<void()> action);
    // Runs `action` once after `seconds` of real time.
    static void RunAfterRealSeconds(float seconds, std::function<void()> action);
    // Runs `action` once after a uniformly random time in [min, max] seconds of game time.
    static void RunAfterRandomSeconds(float min, float max, std::function<void()> action);
};

}  // namespace game
