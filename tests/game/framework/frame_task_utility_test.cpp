// Frame tasks and delayed actions on the global task runner: which clock and which frame phase
// each waits for, stopping, surviving scene changes, and no runner once it is gone or the app
// quits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/framework/frame_task_utility.h"
#include "game/framework/global_task_runner.h"
#include "tests/game/framework/singleton_fixture.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using testing::ElementsAre;

// Logs its frame callbacks; asks for delayed actions from its Update when told to.
class PhaseProbe : public engine::Component {
public:
    // Must be set before the first frame, because the callbacks use it without a null check.
    // MakeProbe sets it right after adding the component.
    std::vector<std::string>* log = nullptr;
    bool askAtEndOfFrame = false;

protected:
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override {
        log->push_back("update");
        // Reads the flag and clears it in one step, so one request leads to one action even though
        // Update runs again in later frames.
        if (std::exchange(askAtEndOfFrame, false))
            FrameTaskUtility::RunAtEndOfFrame([this] { log->push_back("end of frame"); });
    }
    void LateUpdate() override { log->push_back("late"); }
};

class FrameTaskUtilityTest : public SingletonSceneTest {
protected:
    // The entry is copied into the closure, since the action runs after Note has returned.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    PhaseProbe& MakeProbe() {
        auto& probe = world.CreateNode("Probe").AddComponent<PhaseProbe>();
        probe.log = &log;
        return probe;
    }

    std::vector<std::string> log;
};

TEST_F(FrameTaskUtilityTest, EndOfFrameActionsRunAfterTheFramesLateUpdates) {
    PhaseProbe& probe = MakeProbe();
    // Gets the probe through its first frame. Clearing the log afterwards leaves only the entries
    // of the single frame under test.
    Frames(1);
    probe.askAtEndOfFrame = true;
    log.clear();

    Frames(1);

    // Whether a fixed step falls into this frame depends on the clock, and the order of the other
    // phases does not, so the fixed entries are dropped.
    std::erase(log, "fixed");
    EXPECT_THAT(log, ElementsAre("update", "late", "end of frame"));
}

TEST_F(FrameTaskUtilityTest, FixedStepActionsRunAfterTheNextFixedStep) {
    MakeProbe();
    Frames(1);
    log.clear();
    FrameTaskUtility::RunAfterFixedStep(Note("after fixed"));

    // Several frames, because a single one need not contain a fixed step.
    Frames(10);

    const auto ran = std::find(log.begin(), log.end(), "after fixed");
    ASSERT_NE(ran, log.end());
    // Counts the fixed steps logged ahead of the action. A count of 1 means it ran after the first
    // step, and the next check shows that nothing came in between.
    EXPECT_EQ(std::count(log.begin(), ran, "fixed"), 1) << "the first fixed step, not a later one";
    EXPECT_EQ(*std::prev(ran), "fixed");
    EXPECT_EQ(std::count(log.begin(), log.end(), "after fixed"), 1);
}

TEST_F(FrameTaskUtilityTest, DelaysWaitOnTheirOwnClock) {
    struct Row {
        const char* name;
        // A plain function pointer, so that both static functions fit the same table.
        void (*ask)(float, std::function<void()>);
        bool runsWhileGameTimeStands;
    };
    const Row rows[] = {
        {"game time", &FrameTaskUtility::RunAfterSeconds, false},
        {"real time", &FrameTaskUtility::RunAfterRealSeconds, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        // Stops game time while real time goes on. After the first second the 0.5 second real
        // delay has run, and the game-time one has not.
        world.time().timeScale = 0;
        row.ask(0.5f, Note("ran"));
        Seconds(1);
        EXPECT_EQ(log.size(), row.runsWhileGameTimeStands ? 1u : 0u);
        world.time().timeScale = 1;
        Seconds(1);
        // Checked for both rows after a further second: the game-time delay has now run, and the
        // real-time one has not run again.
        EXPECT_THAT(log, ElementsAre("ran"));
    }
}

TEST_F(FrameTaskUtilityTest, ARandomDelayBetweenOneAndOneIsOneSecondOfGameTime) {
    double ranAt = -1;
    // Equal bounds leave nothing to chance. The -1 in ranAt stands for "not run yet".
    FrameTaskUtility::RunAfterRandomSeconds(1, 1, [&] { ranAt = world.time().time; });

    // 59 frames end just short of one second and two more go past it, so the action has to fall
    // within those last two.
    Frames(59);
    EXPECT_EQ(ranAt, -1);
    Frames(2);
    // The small allowance covers rounding in the summed frame times. The upper bound permits a
    // delay of less than one frame.
    EXPECT_GE(ranAt, 1.0 - 1e-6);
    EXPECT_LT(ranAt, 1.0 + kFrame);
}

TEST_F(FrameTaskUtilityTest, InstructionsRunTheirActionOnceAfterTheWait) {
    struct TwoChecks : engine::WaitInstruction {
        int checks = 0;
        // The first check gives 1 < 2 and keeps waiting; the second gives 2 < 2 and ends the wait.
        bool KeepWaiting() override { return ++checks < 2; }
    };
    GlobalTaskRunner* runner = GlobalTaskRunner::instance();
    runner->StartInstruction(std::make_shared<TwoChecks>(), Note("custom"));
    runner->StartInstruction(engine::NextFrame{}, Note("engine"));

    Frames(5);

    // The two waits differ in kind and the order in which they end is not part of the rule, so
    // only the set of entries is compared.
    EXPECT_THAT(log, testing::UnorderedElementsAre("custom", "engine"));
}

TEST_F(FrameTaskUtilityTest, AStoppedTaskDoesNotGoOn) {
    // The list comes in as a parameter, so the coroutine holds a reference to the fixture's log,
    // which outlives it.
    auto routine = [](std::vector<std::string>& out) -> engine::FrameTask {
        out.push_back("began");
        co_await engine::NextFrame{};
        out.push_back("went on");
    };
    const engine::TaskHandle handle = FrameTaskUtility::Start(routine(log));
    ASSERT_TRUE(handle);

    // Called before any frame has passed. That "began" is logged all the same shows that Start
    // runs the body up to its first co_await.
    FrameTaskUtility::Stop(handle);
    Frames(3);

    EXPECT_THAT(log, ElementsAre("began"));
}

TEST_F(FrameTaskUtilityTest, TasksOutliveTheScenesTheyWereAskedFrom) {
    ASSERT_TRUE(Load("First"));
    FrameTaskUtility::RunAfterSeconds(0.1f, Note("ran"));

    // Replaces the scene while the 0.1 second delay is still pending, so the action can run only
    // if the runner survives the change.
    ASSERT_TRUE(Load("Second"));
    Seconds(0.5f);

    EXPECT_THAT(log, ElementsAre("ran"));
}

TEST_F(FrameTaskUtilityTest, StopAfterTheRunnerIsGoneDoesNothing) {
    // The lambda captures nothing, and must not: the closure is gone at the end of this statement
    // while the coroutine is still suspended.
    const engine::TaskHandle handle =
        FrameTaskUtility::Start([]() -> engine::FrameTask { co_await engine::WaitSeconds{10}; }());
    // Immediate, so the runner is gone before Stop is called, without waiting for a frame.
    world.DestroyImmediate(GlobalTaskRunner::instance()->node());
    ASSERT_TRUE(GlobalTaskRunner::isDestroyed());
    testing_support::LogCapture captured;

    FrameTaskUtility::Stop(handle);

    EXPECT_THAT(captured.lines(), testing::IsEmpty());
    // Searches the world directly and does not ask instance() for a runner.
    EXPECT_EQ(world.FindComponent<GlobalTaskRunner>(true), nullptr) << "no runner made to stop";
}

TEST_F(FrameTaskUtilityTest, NothingRunsOnceTheAppQuits) {
    world.NotifyQuit();

    // Without a runner the returned handle is empty, which callers can test for.
    EXPECT_FALSE(FrameTaskUtility::Start([]() -> engine::FrameTask { co_return; }()));
    // A delay of zero would be due at once, so two frames are enough to show that the action was
    // dropped.
    FrameTaskUtility::RunAfterSeconds(0, Note("ran"));
    Frames(2);

    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(world.FindComponent<GlobalTaskRunner>(true), nullptr);
}

}  // namespace
}  // namespace game::fixtures
