#pragma once
// A persistent host for frame tasks that must outlive the component that starts them (a task
// runs only while its owner lives). FrameTaskUtility starts tasks on it.

#include <functional>
#include <utility>

#include "engine/core/frame_task.h"
#include "game/framework/mono_singleton.h"

namespace game {

class GlobalTaskRunner final : public MonoSingleton<GlobalTaskRunner> {
public:
    // Starts a task on this runner that waits for `wait` once and then calls `action`. `wait` is
    // any engine wait (WaitSeconds, WaitEndOfFrame, ...) or a custom
    // std::shared_ptr<engine::WaitInstruction>.
    template <class Wait>
    engine::TaskHandle StartInstruction(Wait wait, std::function<void()> action) {
        return StartTask(RunActionAfterInstruction(std::move(wait), std::move(action)));
    }

    // The task itself: waits for `wait`, then calls `action` and ends.
    template <class Wait>
    static engine::FrameTask RunActionAfterInstruction(Wait wait, std::function<void()> action) {
        co_await std::move(wait);
        if (action) action();
    }
};

}  // namespace game
