#pragma once
// Frame tasks: C++20 coroutines that run across frames, owned by a component.
//
//   FrameTask Blink(Node& lamp) {
//       for (int i = 0; i < 3; ++i) {
//           lamp.SetActive(false);
//           co_await WaitSeconds(0.2f);      // scaled game time: stops while time scale is 0
//           lamp.SetActive(true);
//           co_await WaitRealSeconds(0.2f);  // real time: runs on under a pause
//       }
//   }
//   component.StartTask(Blink(lamp));
//
// A started task runs at once up to its first wait. Every wait then resumes from the scheduler's
// own loop, never from inside another task, so long chains of waits cannot grow the stack. Waits
// other than WaitEndOfFrame and WaitFixedStep resume in a later frame than the one they began in.
// A task ends when its body returns, when it is stopped, or when its owner is destroyed or its
// owner's node is deactivated. Awaiting another FrameTask runs it as a child with the same owner
// and resumes when it has finished; stopping a task stops its children.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
struct Time;

struct TaskHandle {
    uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

// A custom wait: the task resumes in the first frame where KeepWaiting() answers false.
class WaitInstruction {
public:
    virtual ~WaitInstruction() = default;
    [[nodiscard]] virtual bool KeepWaiting() = 0;
};

struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct WaitEndOfFrame {};
struct WaitFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class TaskScheduler;

namespace internal {
enum class WaitKind { Frame, GameTime, RealTime, Condition, EndOfFrame, FixedStep, Child };
struct Wait {
    WaitKind kind = WaitKind::Frame;
    int64_t frame = 0;            // the frame the wait began in
    double until = 0;             // GameTime / RealTime deadline
    std::function<bool()> ready;  // Condition: resume when it answers true
    uint64_t child = 0;           // Child: the task waited for
};
}  // namespace internal

class [[nodiscard]] FrameTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        internal::Wait wait;
        TaskScheduler* scheduler = nullptr;
        uint64_t id = 0;

        FrameTask get_return_object() { return FrameTask{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Every co_await in a task goes through one of these.
        auto await_transform(WaitSeconds w);
        auto await_transform(WaitRealSeconds w);
        auto await_transform(NextFrame);
        auto await_transform(WaitEndOfFrame);
        auto await_transform(WaitFixedStep);
        auto await_transform(WaitUntil w);
        auto await_transform(WaitWhile w);
        auto await_transform(std::shared_ptr<WaitInstruction> instruction);
        auto await_transform(FrameTask child);
    };

    FrameTask() = default;
    FrameTask(FrameTask&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    FrameTask& operator=(FrameTask&& o) noexcept;
    FrameTask(const FrameTask&) = delete;  // a coroutine has one owner
    ~FrameTask();

    [[nodiscard]] bool valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over (to the scheduler).
    [[nodiscard]] Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit FrameTask(Handle h) : _handle(h) {}
    Handle _handle;
};

// Runs the frame tasks of one world. Used by World and Component; game code starts tasks through
// Component::StartTask.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}
    TaskScheduler(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Starts a task (owner may be null for engine tasks) and runs it to its first wait.
    TaskHandle Start(FrameTask task, Component* owner);
    // Stops a task and its children; a stopped or unknown handle is ignored.
    void Stop(TaskHandle handle);
    void StopAllOwnedBy(const Component& owner);
    [[nodiscard]] bool IsRunning(TaskHandle handle) const;
    [[nodiscard]] size_t runningCount() const;

    // Frame phases, called by the world.
    void Tick();            // after Update
    void AfterFixedStep();  // after each fixed step
    void AtEndOfFrame();    // after LateUpdate

    // Used by the awaiters.
    uint64_t StartChild(FrameTask child, uint64_t parentId);
    [[nodiscard]] bool IsDone(uint64_t id) const;
    [[nodiscard]] const Time& time() const { return _time; }

private:
    struct Record {
        uint64_t id = 0;
        FrameTask::Handle handle;
        Ref<Component> owner;
        bool owned = false;
        uint64_t parent = 0;
        bool running = false;
        bool stopped = false;
    };

    uint64_t Launch(FrameTask task, Component* owner, bool owned, uint64_t parent);
    void Resume(size_t index);
    void ResumeWhere(internal::WaitKind kind);
    [[nodiscard]] bool Ready(const Record& r) const;
    [[nodiscard]] Record* Find(uint64_t id);
    void StopRecord(Record& r);
    void Collect();

    const Time& _time;
    std::vector<Record> _tasks;
    uint64_t _lastId = 0;
    int _depth = 0;  // nested Resume calls in progress; Collect waits until the outermost ends
};

namespace internal {
// Suspends the awaiting task with the given wait.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h);
    void await_resume() const noexcept {}
};
// Runs a child task and suspends until it has finished (not at all when it finishes at once).
struct ChildAwaiter {
    FrameTask child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(FrameTask::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace internal

inline auto FrameTask::promise_type::await_transform(WaitSeconds w) {
    return internal::WaitAwaiter{{internal::WaitKind::GameTime, 0, w.seconds, {}, 0}};
}
inline auto FrameTask::promise_type::await_transform(WaitRealSeconds w) {
    return internal::WaitAwaiter{{internal::WaitKind::RealTime, 0, w.seconds, {}, 0}};
}
inline auto FrameTask::promise_type::await_transform(NextFrame) {
    return internal::WaitAwaiter{{internal::WaitKind::Frame, 0, 0, {}, 0}};
}
inline auto FrameTask::promise_type::await_transform(WaitEndOfFrame) {
    return internal::WaitAwaiter{{internal::WaitKind::EndOfFrame, 0, 0, {}, 0}};
}
inline auto FrameTask::promise_type::await_transform(WaitFixedStep) {
    return internal::WaitAwaiter{{internal::WaitKind::FixedStep, 0, 0, {}, 0}};
}
inline auto FrameTask::promise_type::await_transform(WaitUntil w) {
    return internal::WaitAwaiter{{internal::WaitKind::Condition, 0, 0, std::move(w.condition), 0}};
}
inline auto FrameTask::promise_type::await_transform(WaitWhile w) {
    return internal::WaitAwaiter{
        {internal::WaitKind::Condition, 0, 0, [c = std::move(w.condition)] { return !c(); }, 0}};
}
inline auto FrameTask::promise_type::await_transform(std::shared_ptr<WaitInstruction> instruction) {
    return internal::WaitAwaiter{{internal::WaitKind::Condition, 0, 0,
                                  [i = std::move(instruction)] { return !i->KeepWaiting(); }, 0}};
}
inline auto FrameTask::promise_type::await_transform(FrameTask child) {
    return internal::ChildAwaiter{std::move(child)};
}

}  // namespace engine
