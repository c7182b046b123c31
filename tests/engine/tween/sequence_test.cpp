// Sequences: timing of append, join, insert, intervals and callbacks; loops; playing backward;
// rewind and restart; nesting; completion and kill.

#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Assembles sequences from short tweens, steps the world to chosen times and checks the driven
// values, the order of callbacks and the state of the handles. Most children come from Linear and
// write straight into the fixture's two floats, so a value read after a step shows how far that
// child has run. A sequence has to be put together before its first frame, because later additions
// are refused. Times within a test add up from one Seconds call to the next.
constexpr float kTol = 1e-3f;

class SequenceTest : public testing_support::WorldTest {
protected:
    float a = 0, b = 0;
    // A linear tween of field `f` to `end`.
    Tween Linear(float& f, float end, float seconds) {
        // Both lambdas hold f by reference, so the float has to outlive the tween. The linear ease
        // replaces the default one, which keeps expected values plain fractions of the elapsed
        // time.
        return Tweens::To<float>([&f] { return f; }, [&f](float v) { f = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnother) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Append(Linear(b, 2, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, kTol);
    EXPECT_EQ(b, 0);
    Seconds(1);
    EXPECT_EQ(a, 1);
    // 1.5 s in all: b has had half of its second on the way to 2, so it reads 1.
    EXPECT_NEAR(b, 1, kTol);
    Seconds(0.6f);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinRunsWithTheLastAppended) {
    Sequence s = Tweens::CreateSequence();
    s.AppendInterval(0.5f).Append(Linear(a, 1, 1)).Join(Linear(b, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // The joined tween shares the start of the last appended one, 0.5 s, not its end. After 0.75 s
    // both have run 0.25 s: a quarter of a's 1 s, but half of b's 0.5 s.
    Seconds(0.75f);
    EXPECT_NEAR(a, 0.25f, kTol);
    EXPECT_NEAR(b, 0.5f, kTol);
    Seconds(0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(a, 0.75f, kTol);
}

TEST_F(SequenceTest, InsertPlacesAtATimeAndGrowsTheTimeline) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Insert(1.5f, Linear(b, 1, 1));
    // b occupies 1.5 s to 2.5 s and so sets the new length. Between 1 s and 1.5 s nothing runs,
    // which the check at 1.25 s looks at.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Seconds(1.25f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Seconds(0.75f);
    EXPECT_NEAR(b, 0.5f, kTol);
}

TEST_F(SequenceTest, IntervalsAndAnAppendedTweensDelayAreGaps) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1).SetDelay(0.5f)).PrependInterval(0.25f);
    // 0.25 s prepended, 0.5 s of delay and 1 s of tween. The child therefore starts at 0.75 s:
    // still 0 at 0.7 s, and halfway at 1.25 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Seconds(0.7f);
    EXPECT_EQ(a, 0);
    Seconds(0.55f);
    EXPECT_NEAR(a, 0.5f, kTol);
}

TEST_F(SequenceTest, CallbacksRunWhenTheirTimeIsPassed) {
    std::vector<std::string> calls;
    Sequence s = Tweens::CreateSequence();
    s.AppendCallback([&] { calls.push_back("begin"); })
        .Append(Linear(a, 1, 1))
        .AppendCallback([&] { calls.push_back("middle"); })
        .AppendInterval(1)
        .InsertCallback(1.5f, [&] { calls.push_back("inserted"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // The first callback sits at time 0, so a single frame is enough to pass it. That frame also
    // carries the next step just beyond "middle" at 1 s.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
    Seconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle"}));
    // Passes both 1.5 s and the end at 2 s. The inserted callback runs by its place on the
    // timeline, although it was added after the interval that surrounds it.
    Seconds(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle", "inserted", "complete"}));
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Prepend(Linear(b, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // b now takes 0 s to 0.5 s and a has moved to 0.5 s to 1.5 s. At this time one ends as the
    // other begins, hence the tolerance on a.
    Seconds(0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(a, 0, kTol);
    Seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, kTol);
}

TEST_F(SequenceTest, ChainedTweensStartWhereThePreviousOneEnded) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Append(Linear(a, 2, 1).SetRelative());  // relative to 1, not to 0
    // The second child reads its start value when its turn comes. Had it been read while building,
    // a would end at 2 instead of 3.
    Seconds(2.1f);
    EXPECT_EQ(a, 3);
}

TEST_F(SequenceTest, RestartLoopsPlayTheTimelineAgain) {
    int steps = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1)).SetLoops(2).OnStepComplete([&] { ++steps; });
    // By default the length counts the loops: 2 loops of 2 s.
    EXPECT_FLOAT_EQ(s.Duration(), 4);
    // Half a second into the second loop. Starting that loop also has to put b, which had reached
    // 1, back to 0 before its turn comes again.
    Seconds(2.5f);
    EXPECT_NEAR(a, 0.5f, kTol);  // back to its start values for the second loop
    EXPECT_EQ(b, 0);
    EXPECT_EQ(steps, 1);
    Seconds(1.6f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackward) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1)).SetLoops(2, LoopType::Yoyo);
    // The way back starts at 2 s, so 2.5 s shows the timeline at 1.5 s and the next check, at 3.5
    // s, shows it at 0.5 s.
    Seconds(2.5f);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, kTol);  // b runs back first
    Seconds(1);
    EXPECT_NEAR(a, 0.5f, kTol);
    EXPECT_EQ(b, 0);
    Seconds(0.6f);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessSequenceKeepsLooping) {
    int steps = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 0.5f)).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 5.25 s is ten loops of 0.5 s and half of the eleventh. The wider tolerance on a leaves room
    // for rounding summed over many frames.
    Seconds(5.25f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(steps, 10);
    EXPECT_NEAR(a, 0.5f, 0.01f);
}

TEST_F(SequenceTest, EndlessTweenInsideASequencePlaysOnce) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1).SetLoops(-1));
    // An endless child would leave the sequence without a length, so it counts as a single pass of
    // 1 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(SequenceTest, PlayBackwardsRunsChildrenBackwardInReverseOrder) {
    std::vector<std::string> order;
    float x = 0;
    // Both children write the same x and log their name in the setter, which makes the order of
    // writes within one frame visible.
    auto logged = [&](const char* name, float end, float seconds) {
        return Tweens::To<float>([&x] { return x; },
                                 [&x, &order, name](float v) {
                                     x = v;
                                     order.push_back(name);
                                 },
                                 end, seconds)
            .SetEase(Ease::Linear);
    };
    Sequence s = Tweens::CreateSequence();
    // With auto-kill on, the sequence would be gone after completing and there would be nothing
    // left to play backward.
    s.Append(logged("first", 1, 1)).Join(logged("second", 1, 1)).SetAutoKill(false);
    Seconds(1.1f);
    EXPECT_TRUE(s.IsComplete());
    order.clear();
    s.PlayBackwards();
    Frames(1);
    // The last write in a frame decides x. Going backward, that must be the child which wrote
    // first going forward, so that x ends on its start value, 0.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    order.clear();
    Seconds(1.1f);
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceTest, PlayBackwardsFromTheMiddleAndCallbacksRunBothWays) {
    int passes = 0, rewinds = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1))
        .AppendCallback([&] { ++passes; })
        .Append(Linear(b, 1, 1))
        .OnRewind([&] { ++rewinds; });
    Seconds(1.5f);
    EXPECT_EQ(passes, 1);
    // From 1.5 s, one second backward reaches 0.5 s and crosses the callback at 1 s a second time.
    s.PlayBackwards();
    Seconds(1);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 0.5f, kTol);
    EXPECT_EQ(passes, 2);
    // Only 0.5 s is left, so the rest of this step is cut off at the start. Arriving there calls
    // OnRewind once and stops play, but does not kill the sequence as completion would.
    Seconds(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, RewindRestoresEveryStartedChildsStartValue) {
    Node& n = world.CreateNode("n");
    n.transform().SetPosition({1, 1, 0});
    int rewinds = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(n, 5, 1))
        .Append(Tweens::MoveY(n, 5, 1))
        .Append(Tweens::Scale(n, 3, 1))
        .OnRewind([&] { ++rewinds; });
    // MoveX has finished, MoveY is halfway and Scale has not begun, so the rewind meets a child in
    // each state.
    Seconds(1.5f);
    s.Rewind();
    EXPECT_EQ(n.transform().position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(n.transform().localScale(), Vec3::One());  // never started: untouched
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(s.IsPlaying());
    // Rewinding also pauses: a further second must not move the node.
    Seconds(1);
    EXPECT_EQ(n.transform().position(), (Vec3{1, 1, 0}));
}

TEST_F(SequenceTest, RestartPlaysFromTheSameStartValues) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1));
    Seconds(1.5f);
    a = 7;  // changed by someone else: the captured start stays
    s.Restart();
    // No frame has run since Restart, so the start values are written by the call itself.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    Seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, kTol);
    Seconds(1.6f);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, NestedSequencesKeepTheirTiming) {
    Sequence inner = Tweens::CreateSequence();
    inner.AppendInterval(0.5f).Append(Linear(b, 1, 1));
    Sequence outer = Tweens::CreateSequence();
    outer.Append(Linear(a, 1, 1)).Append(inner).SetLoops(2, LoopType::Yoyo);
    // The inner sequence lasts 1.5 s with its gap, plus 1 s for a. Passing false leaves the yoyo
    // loop out of the length.
    EXPECT_FLOAT_EQ(outer.Duration(false), 2.5f);
    Seconds(2);
    EXPECT_EQ(a, 1);
    // At 2 s the inner timeline is at 1 s, and 0.5 s of that was its gap, so b is halfway.
    EXPECT_NEAR(b, 0.5f, kTol);
    Seconds(1);  // 3.0: half a second back
    EXPECT_NEAR(b, 0.5f, kTol);
    Seconds(2.1f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(inner.IsActive());  // gone with the outer sequence
}

TEST_F(SequenceTest, NestedTweenHandlesIgnoreControl) {
    Tween child = Linear(a, 1, 1);
    Sequence s = Tweens::CreateSequence();
    s.Append(child);
    // Once appended, the child belongs to the sequence, and calls on its own handle change
    // nothing. Otherwise a child could drop out of a timeline that is already laid out.
    child.Pause();
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    // Only the sequence counts as active; the nested tween is not counted beside it.
    EXPECT_EQ(world.System<TweenSystem>().activeCount(), 1);
    Seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, kTol);
    EXPECT_TRUE(child.IsPlaying());
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionRunsEverythingToTheEnd) {
    std::vector<std::string> calls;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1).OnComplete([&] { calls.push_back("a"); }))
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(Linear(b, 1, 1))
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Seconds(0.5f);
    // The rest of the timeline is played through within this call, so a child's own OnComplete and
    // the callbacks still to come run in timeline order, before the sequence's complete and kill.
    s.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "callback", "complete", "kill"}));
}

TEST_F(SequenceTest, KillWithoutCompletionStopsEverything) {
    bool called = false;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).AppendCallback([&] { called = true; }).Append(Linear(b, 1, 1));
    Seconds(0.5f);
    s.Kill();
    Seconds(2);
    // The value stays where the kill found it, neither restored nor finished.
    EXPECT_NEAR(a, 0.5f, kTol);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, ACallbackInTheSequenceCanKillIt) {
    Sequence s = Tweens::CreateSequence();
    // The lambda holds the handle s by reference. The kill arrives while the sequence is stepping
    // through its children, and b must not get a single update after it.
    s.Append(Linear(a, 1, 1)).AppendCallback([&] { s.Kill(); }).Append(Linear(b, 1, 1));
    Seconds(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ACallbackCanMakeTweens) {
    float c = 0;
    Sequence s = Tweens::CreateSequence();
    // The handle of the new tween is thrown away and the tween still runs, so a tween does not
    // need its handle kept. It is separate from the sequence, which ends right after this
    // callback.
    s.AppendInterval(0.5f).AppendCallback([&] { Linear(c, 1, 0.5f); });
    Seconds(1.1f);
    EXPECT_EQ(c, 1);
}

TEST_F(SequenceTest, PerStepUpdateCallback) {
    int updates = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 0.5f)).OnUpdate([&] { ++updates; });
    Seconds(1);
    // 0.5 s at 60 frames per second gives 30 updates, the completing one included. The second half
    // of the step adds none.
    EXPECT_EQ(updates, 30);
}

TEST_F(SequenceTest, CannotBeBuiltOnceStarted) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1));
    Frames(1);
    Tween late = Linear(b, 1, 1);
    s.Append(late);
    // The late append is refused: the length stays 1 s, and the rejected tween keeps running by
    // itself to its end.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(late.IsActive());  // still a top-level tween of its own
    Seconds(1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, AStartedTweenCannotBeNested) {
    Tween started = Linear(a, 1, 1);
    Frames(1);
    Sequence s = Tweens::CreateSequence();
    s.Append(started);
    // A tween that has already had an update is turned away, so the sequence stays empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsSkipped) {
    Node& n = world.CreateNode("n");
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(n, 5, 1)).Append(Linear(a, 1, 1));
    Seconds(0.5f);
    // Only the first child is bound to the node. Its loss must not stop the sequence, which goes
    // on to the tween of a.
    world.DestroyImmediate(n);
    Seconds(2);
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, SequenceWithATargetStopsSilentlyWhenItDies) {
    Node& n = world.CreateNode("n");
    bool completed = false;
    Sequence s = Tweens::CreateSequence();
    // Here the target belongs to the sequence itself, so the node's death ends the whole timeline,
    // and without OnComplete.
    s.Append(Linear(a, 1, 1)).SetTarget(n).OnComplete([&] { completed = true; });
    Seconds(0.5f);
    world.DestroyImmediate(n);
    Seconds(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(a, 0.5f, kTol);
}

TEST_F(SequenceTest, SequenceEaseBendsTheTimeline) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 1, 1)).SetEase(Ease::InQuad);
    Seconds(0.5f);
    // The ease acts on the sequence's own time: 0.5 squared is 0.25, and the linear child shows
    // that position directly.
    EXPECT_NEAR(a, 0.25f, kTol);
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    bool completed = false;
    // A callback takes up no time, so this timeline has zero length and the first frame already
    // reaches its end.
    Tweens::CreateSequence().AppendCallback([] {}).OnComplete([&] { completed = true; });
    Frames(1);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace engine
