/*
 * Lets the states of a StateMachine append markers to a trace, then compares that trace after a
 * series of changes and updates. A table covers the basic transitions, with a new machine for each
 * row. Further cases cover logging, label names, listeners, replaced states and a change made from
 * inside an action. The last group drives machines through state objects and nested machines.
 */
#include "game/framework/state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/enum_names.h"
#include "tests/support/log_capture.h"

namespace {

using game::StateMachine;
using testing::ElementsAre;
using testing::IsEmpty;

// Unknown is left out of the registered names and is never added as a state, so it stands for a
// label the machine cannot resolve.
enum class Phase { Idle = 0, Fade = 1, Load = 2, Bare = 3, Unknown = 9 };
REGISTER_ENUM(Phase, {"Idle", Phase::Idle}, {"Fade", Phase::Fade}, {"Load", Phase::Load},
              {"Bare", Phase::Bare});

// A machine whose states write "Name+" on entering, "Name~" on updating and "Name-" on leaving;
// Bare has no actions. Every completed change writes "!".
struct TracedMachine {
    TracedMachine() {
        for (Phase p : {Phase::Idle, Phase::Fade, Phase::Load}) {
            // Copied into each lambda, because this string ends with the loop pass while the
            // actions run later.
            const std::string name = game::internal::LabelName(p);
            machine.AddState(
                p, [this, name] { trace.push_back(name + "+"); },
                [this, name] { trace.push_back(name + "~"); },
                [this, name] { trace.push_back(name + "-"); });
        }
        machine.AddState(Phase::Bare);
        // Subscribed before any change is made, so the first one is traced as well.
        machine.OnStateChanged.Subscribe<&TracedMachine::Changed>(*this);
    }
    TracedMachine(const TracedMachine&) = delete;  // the actions capture this one
    void Changed() { trace.push_back("!"); }

    StateMachine<Phase> machine;
    std::vector<std::string> trace;
};

// Inherits the machine and trace, so tests can name them directly and each starts with new ones.
class StateMachineTest : public testing::Test, protected TracedMachine {};

// One step of a transition row: change to a state, or update.
struct Step {
    std::optional<Phase> changeTo;  // none: Update()
};
constexpr Step Update() {
    return {std::nullopt};
}
constexpr Step To(Phase p) {
    return {p};
}

// The steps to run and what must hold afterwards. An empty current or previous means the machine
// reports no state.
struct TransitionRow {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> trace;
    std::optional<Phase> current;
    std::optional<Phase> previous;
};

TEST(StateMachineTransitions, FollowTheTable) {
    // With no current state there is nothing to leave, so previous takes the label just entered.
    // That gives Idle, Idle after the first change and Load, Load after recovering from an unknown
    // label. While the unknown label is in effect, previous still answers Fade.
    const std::vector<TransitionRow> rows = {
        {"update before any change does nothing", {Update()}, {}, std::nullopt, std::nullopt},
        {"first change enters; previous answers the current",
         {To(Phase::Idle)},
         {"Idle+", "!"},
         Phase::Idle,
         Phase::Idle},
        {"a change leaves, then enters",
         {To(Phase::Idle), To(Phase::Fade)},
         {"Idle+", "!", "Idle-", "Fade+", "!"},
         Phase::Fade,
         Phase::Idle},
        {"changing to the current state leaves and enters it again",
         {To(Phase::Idle), To(Phase::Idle)},
         {"Idle+", "!", "Idle-", "Idle+", "!"},
         Phase::Idle,
         Phase::Idle},
        {"update runs the current state's update only",
         {To(Phase::Fade), Update(), Update()},
         {"Fade+", "!", "Fade~", "Fade~"},
         Phase::Fade,
         Phase::Fade},
        {"a state without actions only raises the change",
         {To(Phase::Idle), To(Phase::Bare), Update(), To(Phase::Load)},
         {"Idle+", "!", "Idle-", "!", "Load+", "!"},
         Phase::Load,
         Phase::Bare},
        {"an unknown label leaves the old state and enters none",
         {To(Phase::Fade), To(Phase::Unknown), Update()},
         {"Fade+", "!", "Fade-"},
         std::nullopt,
         Phase::Fade},
        {"after an unknown label the next change enters without leaving again",
         {To(Phase::Fade), To(Phase::Unknown), To(Phase::Load)},
         {"Fade+", "!", "Fade-", "Load+", "!"},
         Phase::Load,
         Phase::Load},
    };
    for (const TransitionRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new machine per row keeps the trace and the previous state of one row out of the next.
        TracedMachine fresh;
        for (const Step& step : row.steps) {
            if (step.changeTo)
                fresh.machine.ChangeState(*step.changeTo);
            else
                fresh.machine.Update();
        }
        EXPECT_EQ(fresh.trace, row.trace);
        EXPECT_EQ(fresh.machine.CurrentState(), row.current);
        EXPECT_EQ(fresh.machine.PreviousState(), row.previous);
    }
}

TEST_F(StateMachineTest, UnknownLabelIsLoggedByName) {
    testing_support::LogCapture log;
    machine.ChangeState(Phase::Idle);
    machine.ChangeState(Phase::Unknown);
    // The label has no registered name, so its number is printed instead.
    EXPECT_THAT(log.At(engine::LogLevel::Error), ElementsAre("StateMachine: no state '9'"));
    // The failed change left no current state, and that reads as an empty string.
    EXPECT_EQ(machine.ToString(), "");
}

TEST_F(StateMachineTest, ToStringNamesTheCurrentLabel) {
    EXPECT_EQ(machine.ToString(), "");
    machine.SetCurrentState(Phase::Load);
    EXPECT_EQ(machine.ToString(), "Load");
    EXPECT_EQ(machine.CurrentState(), Phase::Load);
}

TEST_F(StateMachineTest, ChangeFromAnActionNestsInsideTheOuterChange) {
    // Replaces the fixture's Idle with one that has only an enter action, which is why no "Idle-"
    // appears in the trace.
    machine.AddState(Phase::Idle, [this] {
        trace.push_back("Idle+");
        // Runs while the outer change is still entering Idle, so Idle must already be current for
        // the inner change to leave it.
        machine.ChangeState(Phase::Fade);
    });
    machine.ChangeState(Phase::Idle);
    // The inner change (Idle left, Fade entered, raised) ends before the outer raise.
    EXPECT_THAT(trace, ElementsAre("Idle+", "Fade+", "!", "!"));
    EXPECT_EQ(machine.CurrentState(), Phase::Fade);
    // The outer change does not overwrite the result of the inner one when it finishes.
    EXPECT_EQ(machine.PreviousState(), Phase::Idle);
}

TEST_F(StateMachineTest, RegisteringAgainKeepsOnlyTheSecond) {
    // The new state has only an enter action. The old update action goes with the old state, so
    // Update adds no "Fade~".
    machine.AddState(Phase::Fade, [this] { trace.push_back("second"); });
    machine.ChangeState(Phase::Fade);
    machine.Update();
    EXPECT_THAT(trace, ElementsAre("second", "!"));
}

TEST_F(StateMachineTest, StateReplacedWhileItsActionRunsStaysAliveForThatRun) {
    int ranAfterReplace = 0;
    machine.AddState(Phase::Fade, [&] {
        // Replaces the very state whose enter action is running. Were that state destroyed at
        // once, the captures used on the next line would go with it.
        machine.AddState(Phase::Fade, [this] { trace.push_back("new"); });
        ++ranAfterReplace;  // the running action's captures are still there
    });
    // Runs the old action, which writes nothing, so only "!" is traced. The second change enters
    // the replacement and adds "new" and "!".
    machine.ChangeState(Phase::Fade);
    machine.ChangeState(Phase::Fade);
    EXPECT_EQ(ranAfterReplace, 1);
    EXPECT_THAT(trace, ElementsAre("!", "new", "!"));
}

struct ChangeCounter {
    void Heard() { ++heard; }
    int heard = 0;
};

TEST_F(StateMachineTest, RemovedListenerHearsNoMoreChanges) {
    // Lives only as long as this test body while the machine lives in the fixture, so it must be
    // unsubscribed before the end.
    ChangeCounter counter;
    machine.OnStateChanged.Subscribe<&ChangeCounter::Heard>(counter);
    machine.ChangeState(Phase::Idle);
    machine.OnStateChanged.Unsubscribe<&ChangeCounter::Heard>(counter);
    machine.ChangeState(Phase::Fade);
    // The change to Idle was heard; the change to Fade came after the removal.
    EXPECT_EQ(counter.heard, 1);
}

// Writes down each call the machine makes on a state object, so their order can be checked.
class RecordingState : public game::IStateMachine {
public:
    void Init() override { calls.push_back("Init"); }
    void OnStart() override { calls.push_back("OnStart"); }
    void OnUpdate() override { calls.push_back("OnUpdate"); }
    void OnStop() override { calls.push_back("OnStop"); }
    std::vector<std::string> calls;
};

TEST(StateMachineObjects, StateObjectIsInitialisedAtOnceAndDrivesItsState) {
    // Declared before the machine it is added to, so it is destroyed after it.
    RecordingState state;
    StateMachine<std::string> machine;
    machine.AddState("walk", state);
    // Init runs inside AddState, before the state is ever entered.
    EXPECT_THAT(state.calls, ElementsAre("Init"));
    machine.AddState("rest");
    machine.ChangeState("walk");
    machine.Update();
    machine.ChangeState("rest");
    // The updates and changes map onto the object one to one; "rest" has no actions and adds
    // nothing.
    EXPECT_THAT(state.calls, ElementsAre("Init", "OnStart", "OnUpdate", "OnStop"));
    EXPECT_EQ(machine.ToString(), "rest");
}

TEST(StateMachineObjects, SubMachineStartsOnEnterAndUpdatesWithItsParent) {
    std::vector<std::string> trace;
    StateMachine<int> inner;
    inner.AddState(
        1, [&] { trace.push_back("inner 1+"); }, [&] { trace.push_back("inner 1~"); });
    StateMachine<Phase> outer;
    // Entering Load changes the inner machine to its state 1, and each outer update in Load also
    // updates the inner machine.
    outer.AddState(Phase::Load, inner, 1);
    outer.AddState(Phase::Idle);
    outer.ChangeState(Phase::Load);
    outer.Update();
    outer.ChangeState(Phase::Idle);
    // Idle is current now, so this update does not reach the inner machine and the trace keeps a
    // single "inner 1~".
    outer.Update();
    EXPECT_THAT(trace, ElementsAre("inner 1+", "inner 1~"));
    // Leaving Load does not reset the inner machine, which stays in state 1.
    EXPECT_EQ(inner.CurrentState(), 1);
}

TEST(StateMachineObjects, NewMachineHasNoStateAndUpdatesNothing) {
    StateMachine<Phase> machine;
    // Must be harmless with no state added or entered yet.
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), std::nullopt);
    EXPECT_EQ(machine.PreviousState(), std::nullopt);
    EXPECT_THAT(machine.ToString(), IsEmpty());
}

}  // namespace
