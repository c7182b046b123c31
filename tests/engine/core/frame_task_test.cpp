// Frame tasks on game and real time, waits, and owner-bound lifetime.
#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace {

using namespace engine;

// Adds nothing to Component; it serves as an owner that tasks can be started on and end with.
class Host : public Component {};

class FrameTaskTest : public testing_support::WorldTest {
protected:
    Host& host = world.CreateNode("Host").AddComponent<Host>();
};

// The seconds and the flag are copied into the coroutine, but the counter is held by reference, so
// the caller's variable must outlive the task.
FrameTask CountAfter(float seconds, bool real, int& done) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    ++done;
}

TEST_F(FrameTaskTest, GameTimeStopsUnderTimeScaleZeroRealTimeDoesNot) {
    int game = 0, real = 0;
    host.StartTask(CountAfter(0.5f, false, game));
    host.StartTask(CountAfter(0.5f, true, real));
    world.time().timeScale = 0;
    // One second passes in real time and none in game time, so the first wait still has its whole
    // 0.5 to go. The 0.6 seconds after the scale returns to 1 are enough to finish it.
    Seconds(1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.time().timeScale = 1;
    Seconds(0.6f);
    EXPECT_EQ(game, 1);
}

TEST_F(FrameTaskTest, WaitsResumeAtTheExpectedFrame) {
    std::vector<int64_t> frames;
    bool flag = false;
    // The captures live in the lambda object, not in the coroutine, so the lambda must stay in
    // scope while its task can still run.
    auto task = [&]() -> FrameTask {
        frames.push_back(world.time().frameCount);
        co_await NextFrame{};
        frames.push_back(world.time().frameCount);
        co_await WaitUntil{[&] { return flag; }};
        frames.push_back(world.time().frameCount);
        co_await WaitEndOfFrame{};
        frames.push_back(world.time().frameCount);
    };
    host.StartTask(task());
    ASSERT_EQ(frames.size(), 1u);  // runs at once to its first wait
    Frames(3);
    // NextFrame resumed in the first of the three frames; WaitUntil then held the task back while
    // the flag was false.
    ASSERT_EQ(frames.size(), 2u);
    flag = true;
    Frames(1);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[3], frames[2]);  // end of the same frame
}

TEST_F(FrameTaskTest, LongChainsOfInstantWaitsDoNotRecurse) {
    int steps = 0;
    auto child = [&]() -> FrameTask {
        ++steps;
        co_return;
    };
    auto parent = [&]() -> FrameTask {
        // Each child finishes without waiting. If every return to the parent nested another resume
        // call, 20000 rounds would pile up on the stack.
        for (int i = 0; i < 20000; ++i)
            co_await child();
    };
    host.StartTask(parent());
    Frames(1);
    EXPECT_EQ(steps, 20000);
}

TEST_F(FrameTaskTest, TasksEndWithTheirOwner) {
    int ticks = 0;
    auto loop = [&]() -> FrameTask {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    TaskHandle h = host.StartTask(loop());
    Frames(2);
    host.node().SetActive(false);
    // Deactivating the node ends the task at once, before another frame runs.
    EXPECT_FALSE(world.tasks().IsRunning(h));
    int stopped = ticks;
    Frames(2);
    EXPECT_EQ(ticks, stopped);

    host.node().SetActive(true);
    h = host.StartTask(loop());
    host.node().Destroy();
    // Destroying is deferred to the end of a frame, so frames must pass before the task is
    // checked.
    Frames(2);
    EXPECT_FALSE(world.tasks().IsRunning(h));
}

TEST_F(FrameTaskTest, StoppingAParentStopsItsChild) {
    bool childFinished = false;
    auto child = [&]() -> FrameTask {
        co_await WaitSeconds{1};
        childFinished = true;
    };
    auto parent = [&]() -> FrameTask { co_await child(); };
    TaskHandle h = host.StartTask(parent());
    Frames(1);
    // The parent is suspended inside the child's one-second wait at this point. Two more seconds
    // would let a surviving child finish, and the zero count shows that nothing stays behind in
    // the scheduler.
    host.StopTask(h);
    Seconds(2);
    EXPECT_FALSE(childFinished);
    EXPECT_EQ(world.tasks().runningCount(), 0u);
}

}  // namespace
