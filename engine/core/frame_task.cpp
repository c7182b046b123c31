/*
 * Runs coroutines in step with the frame. Launch records a task and Resume runs it to its next
 * co_await, where an awaiter stores a Wait in the promise; Tick or ResumeWhere later resumes it.
 * Stopping marks a record, and Collect erases dead ones only when no task is running, so indices
 * stay valid while tasks start or stop others.
 */
#include "engine/core/frame_task.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void FrameTask::promise_type::unhandled_exception() {
    // A failing task ends; the game goes on.
    try {
        // Rethrowing recovers the exception's type. Afterwards the coroutine reaches its final
        // suspend, so Resume sees it as done and a waiting parent continues.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("frame task failed: ") + e.what());
    } catch (...) {
        Log::Error("frame task failed");
    }
}

FrameTask& FrameTask::operator=(FrameTask&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

FrameTask::~FrameTask() {
    if (_handle) _handle.destroy();
}

namespace internal {

void WaitAwaiter::await_suspend(FrameTask::Handle h) {
    auto& p = h.promise();
    const Time& t = p.scheduler->time();
    // Ready refuses to resume in this same frame, so even a wait of 0 seconds lasts until a later
    // one.
    wait.frame = t.frameCount;
    // The awaiter carries a duration in `until`; turn it into a deadline on its clock.
    if (wait.kind == WaitKind::GameTime) wait.until += t.time;
    if (wait.kind == WaitKind::RealTime) wait.until += t.unscaledTime;
    p.wait = std::move(wait);
}

bool ChildAwaiter::await_suspend(FrameTask::Handle h) {
    auto& p = h.promise();
    uint64_t childId = p.scheduler->StartChild(std::move(child), p.id);
    // Returning false continues the parent without suspending: the child was empty, has finished
    // already or was stopped. `p` lives in the coroutine frame, so growth of `_tasks` does not
    // move it.
    if (childId == 0 || p.scheduler->IsDone(childId)) return false;
    p.wait = {WaitKind::Child, p.scheduler->time().frameCount, 0, {}, childId};
    return true;
}

}  // namespace internal

TaskScheduler::~TaskScheduler() {
    for (Record& r : _tasks)
        if (r.handle) r.handle.destroy();
}

TaskHandle TaskScheduler::Start(FrameTask task, Component* owner) {
    return {Launch(std::move(task), owner, owner != nullptr, 0)};
}

uint64_t TaskScheduler::StartChild(FrameTask child, uint64_t parentId) {
    Record* parent = Find(parentId);
    if (!parent) return 0;
    return Launch(std::move(child), parent->owner.get(), parent->owned, parentId);
}

uint64_t TaskScheduler::Launch(FrameTask task, Component* owner, bool owned, uint64_t parent) {
    if (!task.valid()) return 0;
    Record r;
    r.id = ++_lastId;
    r.handle = task.Release();
    r.owner = owner;
    // Tells a task whose owner has gone, which must stop, from one started without an owner.
    r.owned = owned;
    r.parent = parent;
    // The awaiters read both fields, so they must be set before the first Resume.
    r.handle.promise().scheduler = this;
    r.handle.promise().id = r.id;
    _tasks.push_back(std::move(r));
    const uint64_t id = _tasks.back().id;
    Resume(_tasks.size() - 1);
    return id;
}

TaskScheduler::Record* TaskScheduler::Find(uint64_t id) {
    // Ids grow with the list's order, so a binary search finds the record.
    auto it = std::lower_bound(_tasks.begin(), _tasks.end(), id,
                               [](const Record& r, uint64_t v) { return r.id < v; });
    return it != _tasks.end() && it->id == id ? &*it : nullptr;
}

// An id no longer in the list counts as done, since Collect erases only stopped records.
bool TaskScheduler::IsDone(uint64_t id) const {
    auto it = std::lower_bound(_tasks.begin(), _tasks.end(), id,
                               [](const Record& r, uint64_t v) { return r.id < v; });
    return it == _tasks.end() || it->id != id || it->stopped || !it->handle || it->handle.done();
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    return handle && !IsDone(handle.id);
}

size_t TaskScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](const Record& r) {
        return !r.stopped && r.handle && !r.handle.done();
    }));
}

void TaskScheduler::Resume(size_t index) {
    // The list may grow while a task runs (it can start others), so re-find by id afterwards.
    const uint64_t id = _tasks[index].id;
    FrameTask::Handle h = _tasks[index].handle;
    _tasks[index].running = true;
    ++_depth;
    h.resume();
    --_depth;
    // The record is still there, because Collect does nothing while `_depth` is above zero.
    Record* r = Find(id);
    r->running = false;
    if (h.done() || r->stopped) {
        h.destroy();
        r->handle = {};
        r->stopped = true;
    }
}

void TaskScheduler::StopRecord(Record& r) {
    if (r.stopped) return;
    r.stopped = true;
    const uint64_t id = r.id;
    // A task that stops itself (or its parent) while running is destroyed once it suspends.
    if (!r.running && r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
    // Children are stopped recursively: if task 3 started 5 and 5 started 7, stopping 3 ends all
    // three.
    for (size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i].parent == id) StopRecord(_tasks[i]);
}

void TaskScheduler::Stop(TaskHandle handle) {
    if (Record* r = Find(handle.id)) StopRecord(*r);
}

void TaskScheduler::StopAllOwnedBy(const Component& owner) {
    for (size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i].owned && _tasks[i].owner.id() == owner.id()) StopRecord(_tasks[i]);
}

bool TaskScheduler::Ready(const Record& r) const {
    using internal::WaitKind;
    const internal::Wait& w = r.handle.promise().wait;
    // Child waits skip the frame check below. A child has a higher id than its parent, so when it
    // finishes during Tick the parent's slot has already passed and the parent resumes on a later
    // pass.
    if (w.kind == WaitKind::Child) return IsDone(w.child);
    if (_time.frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::Frame:
            return true;
        case WaitKind::GameTime:
            // The small tolerance absorbs rounding: a deadline of 12.5 counts as reached at
            // 12.4999999995.
            return _time.time >= w.until - 1e-9;
        case WaitKind::RealTime:
            return _time.unscaledTime >= w.until - 1e-9;
        case WaitKind::Condition:
            return w.ready();
        default:
            return false;
    }
}

void TaskScheduler::Tick() {
    using internal::WaitKind;
    // Tasks started during this pass wait for the next one.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = _tasks[i];
        if (r.stopped || !r.handle) continue;
        if (r.owned && !r.owner) {
            StopRecord(r);
            continue;
        }
        const WaitKind kind = r.handle.promise().wait.kind;
        // These two kinds are resumed only by ResumeWhere, in their own phase.
        if (kind == WaitKind::EndOfFrame || kind == WaitKind::FixedStep) continue;
        if (Ready(r)) Resume(i);
    }
    Collect();
}

// No frame check applies, so a wait begun earlier in the frame can end in it. Each slot is visited
// once, so a task that waits for the same phase again resumes on the next call.
void TaskScheduler::ResumeWhere(internal::WaitKind kind) {
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = _tasks[i];
        if (r.stopped || !r.handle || r.handle.promise().wait.kind != kind) continue;
        if (r.owned && !r.owner) {
            StopRecord(r);
            continue;
        }
        Resume(i);
    }
    Collect();
}

void TaskScheduler::AfterFixedStep() {
    ResumeWhere(internal::WaitKind::FixedStep);
}
void TaskScheduler::AtEndOfFrame() {
    ResumeWhere(internal::WaitKind::EndOfFrame);
}

void TaskScheduler::Collect() {
    if (_depth > 0) return;
    // Erasing keeps the remaining records in id order, which the binary searches rely on.
    std::erase_if(_tasks, [](const Record& r) { return r.stopped && !r.running && !r.handle; });
}

}  // namespace engine
