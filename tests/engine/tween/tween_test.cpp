// Single tweens: values over time, settings, callbacks, control, kill, targets and time.

#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/tween/ease_curve.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Exercises one tween at a time, mostly a float on the fixture driven through a getter and setter,
// by stepping the world and comparing the value with the ease worked out by hand. The later tests
// let callbacks make, kill and rewind tweens during the update itself, then destroy the objects
// that tweens are bound to. A tween reads its start value when it begins to play, is killed by
// default once it completes, and leaves its handle inactive. Several tests rely on exactly this
// order.
constexpr float kTol = 1e-3f;

class TweenTest : public testing_support::WorldTest {
protected:
    // A float that a tween drives through a getter and setter.
    float value = 0;
    // No ease is set here, so tests that need plain fractions add a linear one. The lambdas go
    // through the fixture, whose value a test can also change while the tween is running.
    Tween ValueTo(float end, float seconds) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 seconds);
    }
    TweenSystem& tweens() { return world.System<TweenSystem>(); }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ValueTo(10, 1);
    Seconds(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which gives 7.5 of 10.
    EXPECT_NEAR(value, 7.5f, kTol);
    Seconds(0.5f);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ValuesAtChosenTimesFollowTheEase) {
    ValueTo(100, 2).SetEase(Ease::InOutCubic);
    Seconds(0.5f);
    // 0.5 s of 2 s is progress 0.25, where the in-out cubic gives 4 * 0.25^3 = 0.0625 and so a
    // value of 6.25. The second check, at progress 0.75, is its mirror: 93.75.
    EXPECT_NEAR(value, 100 * EvaluateEase(Ease::InOutCubic, 0.25f), 0.01f);
    Seconds(1);
    EXPECT_NEAR(value, 100 * EvaluateEase(Ease::InOutCubic, 0.75f), 0.01f);
    Seconds(0.5f);
    EXPECT_EQ(value, 100);
}

TEST_F(TweenTest, CompletedTweenLandsExactlyAndItsHandleGoesInactive) {
    // Neither 0.1 nor 0.3 is exact in a float, so start plus difference may miss the end by a bit.
    // The exact comparison below requires the end value itself to be written.
    value = 0.1f;
    Tween t = ValueTo(0.3f, 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Seconds(0.6f);
    EXPECT_EQ(value, 0.3f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t);
    // Every call on a stale handle is harmless.
    t.Kill(true);
    t.Restart();
    t.SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    // A stale handle reports zero, not the 0.5 s the tween once had.
    EXPECT_EQ(t.Duration(), 0);
}

TEST_F(TweenTest, CustomEaseFunctionAndDesignerCurve) {
    ValueTo(10, 1).SetEase([](float x) { return x * x * x; });
    Seconds(0.5f);
    // The function gets progress 0.5, and 0.5 cubed is 0.125 of 10.
    EXPECT_NEAR(value, 1.25f, kTol);

    float other = 0;
    Tweens::Virtual(0, 10, 1, [&](float v) {
        other = v;
    }).SetEase(EaseCurve({{0, 0}, {0.5f, 0.2f}, {1, 1}}, EaseCurve::Interpolation::Linear));
    Seconds(0.5f);
    // The middle key maps half time to 0.2, so the value is 2 of 10.
    EXPECT_NEAR(other, 2, kTol);
}

TEST_F(TweenTest, ZeroDurationCompletesInTheFirstUpdate) {
    std::vector<std::string> calls;
    Tween t = ValueTo(5, 0)
                  .OnStart([&] { calls.push_back("start"); })
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
    EXPECT_EQ(value, 0);  // nothing before the first update
    Frames(1);
    EXPECT_EQ(value, 5);
    // OnStart runs even though start and end fall in the same update, and the kill comes last
    // because it is completion that sets it off.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

// Makes a zero-duration tween in its Update, before the tweens run in the same frame.
class MakesTweenInUpdate : public Component {
public:
    float value = 0;
    bool done = false;
    int64_t doneFrame = -1;

protected:
    void Update() override {
        // Update runs again in later frames. Without this guard each one would make another tween
        // and doneFrame would keep moving.
        if (made) return;
        made = true;
        // The component is passed as the target, which ties the tween to its life: both lambdas
        // use this and must not run once it is destroyed.
        Tweens::To<float>(
            *this, [this] { return value; }, [this](float v) { value = v; }, 3, 0)
            .OnComplete([this] {
                done = true;
                doneFrame = world().time().frameCount;
            });
    }

private:
    bool made = false;
};

TEST_F(TweenTest, ZeroDurationMadeInUpdateCompletesInThatSameFrame) {
    auto& c = world.CreateNode("maker").AddComponent<MakesTweenInUpdate>();
    Frames(1);
    EXPECT_TRUE(c.done);
    EXPECT_EQ(c.value, 3);
    // Only one frame has run, so the tween was made and completed within it. A tween made from
    // another tween's callback has to wait for the next frame instead.
    EXPECT_EQ(c.doneFrame, world.time().frameCount);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreCapturedWhenTheDelayEnds) {
    value = 0;
    int starts = 0;
    Tween t = ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Seconds(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 0);
    value = 6;  // moved by someone else during the delay
    // 0.55 s in all, so the delay of 0.5 s has just ended and the start value 6 has been read.
    Seconds(0.3f);
    EXPECT_EQ(starts, 1);
    Seconds(0.45f);
    EXPECT_NEAR(value, 8, kTol);  // halfway from 6, not from 0
    // A whole second has passed since the tween was made, but the delay does not count as elapsed
    // time.
    EXPECT_NEAR(t.Elapsed(), 0.5f, kTol);
    Seconds(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 1;
    ValueTo(2, 1).SetRelative();
    Seconds(1.1f);
    // The 2 is added to the start value 1; taken as an absolute end it would give 2.
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, FromSetsTheGivenValueAtOnceAndPlaysToTheCurrentOne) {
    value = 4;
    ValueTo(10, 1).SetEase(Ease::Linear).From();
    // Checked before a frame has run: From writes the given value right away, so the old one is
    // not shown for a frame. The current value, 4, becomes the end, and halfway between them is 7.
    EXPECT_EQ(value, 10);
    Seconds(0.5f);
    EXPECT_NEAR(value, 7, kTol);
    Seconds(0.6f);
    EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, RestartLoopsStartOverAndCountSteps) {
    int steps = 0, completes = 0;
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    t.OnComplete([&] { ++completes; });
    // The length counts all three loops by default and a single one with false. Elapsed takes the
    // same argument.
    EXPECT_FLOAT_EQ(t.Duration(), 3);
    EXPECT_FLOAT_EQ(t.Duration(false), 1);
    Seconds(1.25f);
    EXPECT_NEAR(value, 0.25f, kTol);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_NEAR(t.Elapsed(false), 0.25f, kTol);
    Seconds(1.5f);
    EXPECT_NEAR(value, 0.75f, kTol);
    // 3.25 s passes the end at 3 s. The last loop counts as a step as well, so there are three
    // steps but one completion.
    Seconds(0.5f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.5f, kTol);
    Seconds(0.75f);
    EXPECT_NEAR(value, 0.75f, kTol);  // 1.25 s: a quarter of the way back
    // Exactly 2 s, the end of the way back. A yoyo with an even number of loops completes on its
    // start value, not on the end value.
    Seconds(0.75f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    ValueTo(1, 1).SetLoops(2, LoopType::Yoyo);  // OutQuad
    Seconds(1.25f);
    // A quarter of the way back shows the same value as 0.75 going forward, 1 - 0.25^2 = 0.9375.
    // Easing the return as a new movement would give 1 - 0.4375 = 0.5625.
    EXPECT_NEAR(value, EvaluateEase(Ease::OutQuad, 0.75f), kTol);
}

TEST_F(TweenTest, IncrementalLoopsKeepAdding) {
    ValueTo(2, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Seconds(1.5f);
    // The second loop starts from 2, where the first one ended, and is halfway through its own 2
    // units. Three loops end at 6.
    EXPECT_NEAR(value, 3, kTol);
    Seconds(1.6f);
    EXPECT_EQ(value, 6);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = ValueTo(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    t.OnComplete([&] { completed = true; });
    // 20 loops of 0.5 s and half of another, so the value is in the middle. An endless tween has
    // no end to jump to, and only a kill removes it.
    Seconds(10.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(value, 0.5f, 0.01f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();  // no effect on endless tweens
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    std::vector<std::string> calls;
    int updates = 0;
    ValueTo(1, 0.1f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Seconds(0.5f);
    // Each loop reports a step, the last one included, and that step comes before complete and
    // kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 12);  // one per frame over 0.2 s (the last frame ends it)
}

TEST_F(TweenTest, PauseAndTogglePauseStopTime) {
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear);
    Seconds(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Seconds(1);
    // The paused second adds no time, and after the toggle the tween goes on from 0.25 instead of
    // catching up.
    EXPECT_NEAR(value, 0.25f, kTol);
    t.TogglePause();
    EXPECT_TRUE(t.IsPlaying());
    Seconds(0.25f);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndRunsOnRewind) {
    int rewinds = 0;
    // Auto-kill is off so that the completed tween stays usable. The calls below need a live
    // handle after the end has been reached.
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    Seconds(1.1f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.PlayBackwards();
    EXPECT_TRUE(t.IsBackwards());
    Seconds(0.25f);
    EXPECT_NEAR(value, 0.75f, kTol);
    EXPECT_FALSE(t.IsComplete());
    // Only 0.75 s remains on the way back. The excess is cut off at the start, where OnRewind runs
    // once and play stops until PlayForward.
    Seconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, RewindRestoresTheStartValueAndPauses) {
    int rewinds = 0;
    value = 2;
    Tween t = ValueTo(4, 1).SetEase(Ease::Linear).OnRewind([&] { ++rewinds; });
    Seconds(0.5f);
    t.Rewind();
    // The start value is written during the Rewind call, without waiting for a frame.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0);
    Seconds(0.5f);
    EXPECT_EQ(value, 2);
    t.Rewind();  // already at the start: nothing to undo, no callback
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenTest, RestartPlaysAgainFromTheSameStart) {
    value = 2;
    Tween t = ValueTo(4, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Seconds(1);
    // 0.5 s of delay and 0.5 s of play: halfway from 2 to 4.
    EXPECT_NEAR(value, 3, kTol);
    t.Restart();
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(t.IsPlaying());
    Seconds(0.5f);
    EXPECT_NEAR(value, 2, kTol);  // the delay again
    Seconds(0.5f);
    EXPECT_NEAR(value, 3, kTol);
    // With false the delay is left out, so 0.5 s is enough to reach the middle.
    t.Restart(false);
    Seconds(0.5f);
    EXPECT_NEAR(value, 3, kTol);  // no delay this time
}

TEST_F(TweenTest, CompletedTweenWithAutoKillOffCanRestart) {
    Tween t = ValueTo(1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    // Twice the tween's length, so it has been sitting completed for half a second when Restart is
    // called.
    Seconds(1);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    Seconds(0.25f);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, KillWithoutCompletionLeavesTheValue) {
    bool completed = false, killed = false;
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    t.OnKill([&] { killed = true; });
    Seconds(0.5f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    // OnKill runs for any kill requested through the handle, while OnComplete is kept for tweens
    // that reach their end.
    EXPECT_TRUE(killed);
    Seconds(1);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndFirst) {
    std::vector<std::string> calls;
    Tween t = ValueTo(1, 1).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    Seconds(0.25f);
    t.Kill(true);
    // No frame runs between the kill and this check: the jump to the end and both callbacks happen
    // inside the call.
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompletionOfATweenThatNeverStartedCapturesAndEnds) {
    value = 3;
    Tween t = ValueTo(1, 1).SetDelay(5);
    // The delay still has 5 s to go. The kill has to skip it and read the start value first, since
    // the end is applied from there.
    t.Kill(true);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
    bool completed = false;
    Tween t = ValueTo(1, 1).OnComplete([&] { completed = true; });
    // Called before the first update, so this also has to start the tween. With auto-kill on,
    // completing it removes it as well.
    t.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, GotoShowsATimeWithoutCallbacks) {
    bool completed = false;
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    t.OnComplete([&] { completed = true; });
    // The time counts across loops: 1.25 s is a quarter into the way back, hence 0.75. Without a
    // second argument the tween is left paused there.
    t.Goto(1.25f);
    EXPECT_NEAR(value, 0.75f, kTol);
    EXPECT_FALSE(t.IsPlaying());
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.75f, kTol);
    // Passing true lets it play on from 0.5 s, so another 0.25 s gives 0.75 again, this time on
    // the way forward.
    t.Goto(0.5f, true);
    Seconds(0.25f);
    EXPECT_NEAR(value, 0.75f, kTol);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, PerTweenTimeScale) {
    ValueTo(1, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Seconds(0.25f);
    // 0.25 s counts double, which makes 0.5 s of a 1 s tween.
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, SystemTimeScaleScalesEveryTween) {
    tweens().timeScale = 0.5f;
    ValueTo(1, 1).SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTest, GameTimeStopsUnderTimeScaleZeroRealTimeRunsOn) {
    float game = 0, real = 0;
    Tweens::Virtual(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it also runs through the half second in
    // which game time stands still.
    Tweens::Virtual(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Seconds(0.25f);
    world.time().timeScale = 0;
    Seconds(0.5f);
    EXPECT_NEAR(game, 0.25f, kTol);
    // 0.25 s before the stop and 0.5 s during it. The game-time tween got only the first part.
    EXPECT_NEAR(real, 0.75f, kTol);
    world.time().timeScale = 1;
    Seconds(0.25f);
    EXPECT_NEAR(game, 0.5f, kTol);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, DelayedCallsOnGameAndRealTime) {
    world.time().timeScale = 0;
    int game = 0, real = 0;
    Tween g = Tweens::DelayedCall(0.5f, [&] { ++game; });
    Tweens::DelayedCall(
        0.5f, [&] { ++real; }, true);
    // Just short of the 0.5 s, and the next step goes just past it, so the call can be neither
    // early nor more than a few frames late.
    Seconds(0.45f);
    EXPECT_EQ(real, 0);
    Seconds(0.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_NEAR(g.Elapsed(), 0, kTol);
    world.time().timeScale = 1;
    Seconds(0.55f);
    EXPECT_EQ(game, 1);
    // A delayed call fires once: a further second changes neither counter.
    Seconds(1);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, DelayedCallCanBeKilledOrCompletedEarly) {
    int calls = 0;
    Tween a = Tweens::DelayedCall(1, [&] { ++calls; });
    Tween b = Tweens::DelayedCall(1, [&] { calls += 10; });
    Seconds(0.5f);
    a.Kill();
    // Completing a delayed call early runs its function at once. The amounts 1 and 10 tell the two
    // calls apart, so a total of 10 shows that the killed one did not run.
    b.Kill(true);
    EXPECT_EQ(calls, 10);
    Seconds(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, FixedUpdateTweensAdvanceByFixedSteps) {
    world.time().fixedDeltaTime = 0.1f;
    ValueTo(1, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Fixed);
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // Each fixed step adds 0.1, so the value has to be a multiple of 0.1. Progress made by frame
    // time could stop in between.
    EXPECT_NEAR(std::round(value * 10) / 10, value, 1e-4f);  // whole fixed steps only
}

TEST_F(TweenTest, SnappingRoundsEachValue) {
    ValueTo(10, 1).SetEase(Ease::Linear).SetSnapping();
    // The tween needs 60 frames. The ten extra ones also cover its end, where the value must stay
    // whole.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        EXPECT_EQ(value, std::round(value));
    }
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, VectorAndColourTweens) {
    Vec2 v2;
    Vec3 v3;
    Color c = Color::White();
    // Virtual is given its start value here, while the two To tweens below read theirs through a
    // getter.
    world.System<TweenSystem>()
        .Virtual(Vec2{0, 0}, Vec2{2, 4}, 1, [&](Vec2 v) { v2 = v; })
        .SetEase(Ease::Linear);
    Tweens::To<Vec3>([&] { return v3; }, [&](Vec3 v) { v3 = v; }, {1, 2, 3}, 1)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0, 0, 0}, 1)
        .SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(v2.x, 1, kTol);
    EXPECT_NEAR(v2.y, 2, kTol);
    EXPECT_NEAR(v3.z, 1.5f, kTol);
    // White has 1 in every channel, so green and alpha are halfway down to 0 while red stays at 1.
    EXPECT_NEAR(c.g, 0.5f, kTol);
    EXPECT_NEAR(c.a, 0.5f, kTol);
    Seconds(0.6f);
    EXPECT_EQ(c, (Color{1, 0, 0, 0}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
}

// ---- Callbacks that make and kill tweens ----

TEST_F(TweenTest, ACallbackCanKillItsOwnTween) {
    int updates = 0;
    // Declared before the tween is made so that the lambda can refer to it. The first update comes
    // after the assignment, by which time t holds the live handle.
    Tween t;
    t = ValueTo(1, 1).OnUpdate([&] {
        if (++updates == 3) t.Kill();
    });
    Seconds(1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ACallbackCanCompleteOrRewindItsOwnTween) {
    int completes = 0;
    Tween t;
    // Completing from inside an update, while the tween is already being stepped, must still give
    // exactly one OnComplete.
    t = ValueTo(1, 1).OnUpdate([&] { t.Complete(); }).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());

    float other = 0;
    Tween r;
    r = Tweens::Virtual(0, 1, 1, [&](float v) { other = v; })
            .SetEase(Ease::Linear)
            .SetLoops(3)
            .OnStepComplete([&] { r.Rewind(); });
    Seconds(1.5f);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(r.IsPlaying());
    EXPECT_EQ(r.CompletedLoops(), 0);
}

TEST_F(TweenTest, KillWithCompletionFromTheLastUpdateStillRunsOnComplete) {
    std::vector<std::string> calls;
    Tween t;
    t = ValueTo(1, 0.1f)
            .OnUpdate([&] {
                // The value is exactly 1 only in the final update, because the end is written
                // exactly. The tween is about to complete by itself at that moment, and complete
                // and kill must still run just once each.
                if (value == 1) t.Kill(true);
            })
            .OnComplete([&] { calls.push_back("complete"); })
            .OnKill([&] { calls.push_back("kill"); });
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, ACallbackCanMakeNewTweensWhichStartNextFrame) {
    float second = -1;
    // Stays -1 unless the callback runs, so the last check proves that it did.
    int64_t madeAt = -1;
    ValueTo(1, 0.1f).OnComplete([&] {
        madeAt = world.time().frameCount;
        Tweens::Virtual(0, 1, 0, [&](float v) { second = v; });
    });
    Seconds(0.1f);
    EXPECT_EQ(second, -1);  // made during this frame's tween pass: first update next frame
    Frames(1);
    EXPECT_EQ(second, 1);
    EXPECT_GT(madeAt, 0);
}

TEST_F(TweenTest, ACallbackCanKillOtherTweensAndKillAll) {
    float a = 0, b = 0;
    Tween tb;
    // tb is still empty when this tween is made, but is assigned before the first frame. Tweens
    // update in the order they were made, so the kill reaches tb ahead of its own update.
    Tweens::Virtual(0, 1, 1, [&](float v) { a = v; }).OnUpdate([&] { tb.Kill(); });
    tb = Tweens::Virtual(0, 1, 1, [&](float v) { b = v; });
    Seconds(0.5f);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, 0);  // killed before its first update
    EXPECT_FALSE(tb.IsActive());

    int kills = 0;
    Tweens::Virtual(0, 1, 1, [](float) {}).OnKill([&] { ++kills; });
    // This kills tweens while the system is going through them, including the one whose callback
    // is running. The first tween above is still active too, so the count has to drop from three
    // to zero.
    Tweens::Virtual(0, 1, 1, [](float) {}).OnUpdate([&] { Tweens::KillAll(); });
    Frames(1);
    EXPECT_EQ(tweens().activeCount(), 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, OnKillCanMakeATween) {
    float v = 0;
    // The kill comes before any frame, so the replacement is made outside the tween pass. Having
    // zero duration, it sets 2 in the next frame.
    ValueTo(1, 1).OnKill([&] { Tweens::Virtual(0, 2, 0, [&](float x) { v = x; }); }).Kill();
    Frames(1);
    EXPECT_EQ(v, 2);
}

// ---- Targets ----

TEST_F(TweenTest, KillTweensOfATarget) {
    Node& a = world.CreateNode("a");
    Node& b = world.CreateNode("b");
    bool completed = false;
    Tweens::MoveX(a, 5, 1).OnComplete([&] { completed = true; });
    Tweens::Scale(a, 2, 1);
    Tween other = Tweens::MoveX(b, 5, 1);
    // Both tweens belong to node a although they change different properties. The count and the
    // kill go by target, so the tween of b is left alone.
    EXPECT_EQ(Tweens::CountTweensOf(a), 2);
    EXPECT_TRUE(tweens().IsTweening(b));
    Seconds(0.5f);
    EXPECT_EQ(Tweens::KillTweensOf(a), 2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::CountTweensOf(a), 0);
    EXPECT_TRUE(other.IsActive());
    // Sampled after the kill, so the exact comparison a second later shows that no tween still
    // moves the node.
    const float x = a.transform().position().x;
    Seconds(1);
    EXPECT_EQ(a.transform().position().x, x);
}

TEST_F(TweenTest, KillTweensOfWithCompletion) {
    Node& a = world.CreateNode("a");
    int completes = 0;
    Tweens::MoveX(a, 5, 1).OnComplete([&] { ++completes; });
    Tweens::Scale(a, 2, 1).OnComplete([&] { ++completes; });
    Seconds(0.25f);
    Tweens::KillTweensOf(a, true);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a.transform().position().x, 5);
    // A single factor of 2 scales all three axes.
    EXPECT_EQ(a.transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, KillById) {
    Tweens::Virtual(0, 1, 1, [](float) {}).SetId(7);
    Tweens::Virtual(0, 1, 1, [](float) {}).SetId(7);
    Tween keep = Tweens::Virtual(0, 1, 1, [](float) {}).SetId(8);
    // An id can be shared, which makes it a group: both tweens with 7 go in one call. The count
    // below is read without a frame in between, so they are gone at once.
    EXPECT_EQ(tweens().KillById(7), 2);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(tweens().activeCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    Node& n = world.CreateNode("n");
    int calls = 0;
    // All four callbacks feed one counter, so a single one that runs after the node's death, even
    // OnKill, would show up below.
    Tween t = Tweens::MoveX(n, 5, 1)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; })
                  .OnStepComplete([&] { ++calls; });
    Seconds(0.25f);
    n.Destroy();
    Frames(1);  // the node lives until the end of this frame, its tween with it
    const int before = calls;
    Seconds(2);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    // Control calls on it stay harmless.
    t.Complete();
    t.Kill(true);
}

class Holder : public Component {
public:
    float value = 0;
};

TEST_F(TweenTest, DestroyedComponentTargetStopsSilently) {
    Node& n = world.CreateNode("n");
    auto& c = n.AddComponent<Holder>();
    float v = 0;
    int calls = 0;
    // The component itself is the target here, and both lambdas hold a reference to it. The setter
    // also copies into v, which can still be read once c is gone.
    Tween t = Tweens::To<float>(
                  c, [&c] { return c.value; },
                  [&c, &v](float x) {
                      c.value = x;
                      v = x;
                  },
                  1, 1)
                  .OnComplete([&] { ++calls; });
    Seconds(0.5f);
    c.Destroy();
    Frames(1);  // destroyed at the end of this frame
    // Taken after the frame that destroys the component. Any later write by the tween would make v
    // differ from it.
    const float held = v;
    Seconds(1);
    EXPECT_EQ(v, held);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TargetDestroyedBeforeTheTweenStartsNeverReadsIt) {
    Node& n = world.CreateNode("n");
    Tween t = Tweens::Move(n, {1, 1, 0}, 1).SetDelay(0.5f);
    // Dies while the delay is running, before the start position has been read. When the delay
    // ends, the tween has to stop instead of reading from the node.
    world.DestroyImmediate(n);
    Seconds(1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillingWithCompletionAfterTheTargetDiedRunsNothing) {
    Node& n = world.CreateNode("n");
    bool completed = false;
    Tween t = Tweens::Move(n, {1, 1, 0}, 1).OnComplete([&] { completed = true; });
    Seconds(0.25f);
    world.DestroyImmediate(n);
    // No frame has run since the node went away, so the kill itself has to notice the dead target.
    // It then drops the tween without jumping to the end or calling OnComplete.
    t.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, HandlesOutliveTheirWorld) {
    // Declared outside the block so that it outlives the world that holds its tween. Afterwards
    // the handle has to report inactive and accept a kill without reaching into that world.
    Tween t;
    {
        World other;
        Node& n = other.CreateNode("n");
        t = Tweens::MoveX(n, 1, 1);
        other.Step(0.1f);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill();
}

}  // namespace
}  // namespace engine
