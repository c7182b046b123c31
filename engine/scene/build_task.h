#pragma once
// Building a tree as coroutines that can pause between nodes, so a scene can be built over
// several frames (module-internal).
//
// A BuildTask awaits the tasks of its children. A BuildDriver runs them from its own loop, one
// resume at a time, never by nested resumes, so deep trees cannot overflow the C++ stack. A task
// pauses the whole build with `co_await driver.Pass()` before each node, which suspends only
// when the frame's budget is spent. Exceptions travel from a child to the task awaiting it.

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace engine::scene_detail {

class BuildDriver;

class [[nodiscard]] BuildTask {
public:
    struct promise_type {
        BuildDriver* driver = nullptr;
        std::exception_ptr error;

        BuildTask get_return_object() {
            return BuildTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BuildTask(BuildTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    BuildTask(const BuildTask&) = delete;  // owns its coroutine
    ~BuildTask() {
        if (_handle) _handle.destroy();
    }

    // Awaiting a child: the driver runs it, then resumes the awaiting task.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend class BuildDriver;
    explicit BuildTask(Handle handle) : _handle(handle) {}
    Handle _handle;
};

class BuildDriver {
public:
    explicit BuildDriver(BuildTask root) : _root(std::move(root)) {
        _stack.push_back(_root._handle);
        _root._handle.promise().driver = this;
    }
    BuildDriver(const BuildDriver&) = delete;  // tasks point at their driver

    // Runs until the build is done (true) or `budget` checkpoints were passed (false); a negative
    // budget never pauses. Rethrows what the build threw.
    bool Run(int budget) {
        _budget = budget;
        while (!_stack.empty()) {
            BuildTask::Handle top = _stack.back();
            _paused = false;
            top.resume();
            if (top.done()) {
                _stack.pop_back();
                if (_stack.empty() && top.promise().error)
                    std::rethrow_exception(top.promise().error);
            } else if (_paused) {
                return false;
            }
        }
        return true;
    }

    // co_await driver.Pass(): takes one unit of the budget (a node); pauses when none is left
    // and takes its unit from the next run's budget.
    struct Checkpoint {
        BuildDriver& driver;
        bool suspended = false;
        bool await_ready() noexcept {
            if (driver._budget < 0) return true;
            if (driver._budget == 0) return false;
            --driver._budget;
            return true;
        }
        void await_suspend(std::coroutine_handle<>) noexcept {
            suspended = true;
            driver._paused = true;
        }
        void await_resume() noexcept {
            if (suspended && driver._budget > 0) --driver._budget;
        }
    };
    Checkpoint Pass() { return {*this}; }

private:
    friend class BuildTask;

    BuildTask _root;
    std::vector<BuildTask::Handle> _stack;  // the running chain; the last entry runs next
    int _budget = -1;
    bool _paused = false;
};

inline void BuildTask::await_suspend(Handle parent) {
    BuildDriver* driver = parent.promise().driver;
    _handle.promise().driver = driver;
    driver->_stack.push_back(_handle);
}

}  // namespace engine::scene_detail
