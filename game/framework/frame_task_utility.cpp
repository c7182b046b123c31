/*
 * Hands tasks and delayed actions to the shared GlobalTaskRunner; each timed variant only picks
 * the wait, and RunAfter passes it on with the action.
 */
#include "game/framework/frame_task_utility.h"

#include <utility>

#include "engine/core/random.h"
#include "game/framework/global_task_runner.h"

namespace game {
namespace {

// With no runner the action is dropped silently. No handle comes back, so the caller can't cancel
// it through Stop: whatever the action captures must still be valid when it runs.
template <class Wait>
void RunAfter(Wait wait, std::function<void()> action) {
    if (GlobalTaskRunner* runner = GlobalTaskRunner::instance())
        runner->StartInstruction(std::move(wait), std::move(action));
}

}  // namespace

engine::TaskHandle FrameTaskUtility::Start(engine::FrameTask routine) {
    GlobalTaskRunner* runner = GlobalTaskRunner::instance();
    return runner ? runner->StartTask(std::move(routine)) : engine::TaskHandle{};
}

void FrameTaskUtility::Stop(engine::TaskHandle routine) {
    // No runner was made, or it is gone with its tasks (or going, as the world ends): nothing
    // to stop, and none to make.
    if (!GlobalTaskRunner::hasInstance()) return;
    if (GlobalTaskRunner* runner = GlobalTaskRunner::instance()) runner->StopTask(routine);
}

void FrameTaskUtility::RunAtEndOfFrame(std::function<void()> action) {
    RunAfter(engine::WaitEndOfFrame{}, std::move(action));
}

void FrameTaskUtility::RunAfterFixedStep(std::function<void()> action) {
    RunAfter(engine::WaitFixedStep{}, std::move(action));
}

void FrameTaskUtility::RunAfterSeconds(float seconds, std::function<void()> action) {
    RunAfter(engine::WaitSeconds{seconds}, std::move(action));
}

void FrameTaskUtility::RunAfterRealSeconds(float seconds, std::function<void()> action) {
    RunAfter(engine::WaitRealSeconds{seconds}, std::move(action));
}

// The delay is drawn once, at the call: with min 1 and max 3, a draw of 2.5 waits 2.5 seconds of
// scaled time.
void FrameTaskUtility::RunAfterRandomSeconds(float min, float max, std::function<void()> action) {
    RunAfterSeconds(engine::Random::Range(min, max), std::move(action));
}

}  // namespace game
