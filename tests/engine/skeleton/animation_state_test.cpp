// Animations on tracks: keyed values between keys, looping and completion callbacks on the
// world's clock, crossfades, time scales, and tracks over tracks.
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/skeleton_animation.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::TrackEntry;
using engine::Vec2;
using skeleton_test::Near;

// Plays the keyed animations of the rig test/arm and compares bones and slots with values worked
// out from its keys. The first fixture drives an AnimationState by hand: time moves on, the tracks
// write local poses into the skeleton, then the bone matrices are rebuilt. The second does the
// same through a SkeletonAnimation view, where stepping the world moves the time and raises the
// completion callbacks. Time adds up over the calls within a test, so the expected numbers belong
// to the running total and not to the last step alone.
class AnimationStateTest : public skeleton_test::SkeletonTest {
protected:
    // Advances the state by seconds and poses the skeleton.
    void Play(float seconds) {
        state.Update(seconds);
        // Apply writes the values for the time Update has just reached, and the matrices are
        // derived from those local values, so the three calls must keep this order. Play(0) poses
        // again without moving time.
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
    }
    [[nodiscard]] float Rotation(const char* bone) {
        return skeleton.FindBone(bone)->localRotation();
    }
    [[nodiscard]] Vec2 Position(const char* bone) {
        return skeleton.FindBone(bone)->localPosition();
    }

    // The base constructor has set the content root by the time these are initialised, which Arm()
    // needs to find the rig. Both calls give the same shared rig data.
    Skeleton skeleton{Arm()};
    AnimationState state{Arm()};
};

TEST_F(AnimationStateTest, KeyedValuesFollowTheirCurvesBetweenKeys) {
    struct Case {
        const char* animation;
        bool loop;
        float time;
        float upperRotation, lowerRotation;
    };
    // wave: upper is stepped 0 -> 30 at 0.5 s; lower is linear 0 -> 90 over 1 s.
    const Case cases[] = {
        {"wave", false, 0, 0, 0},        {"wave", false, 0.25f, 0, 22.5f},
        {"wave", false, 0.5f, 30, 45},   {"wave", false, 0.75f, 30, 67.5f},
        {"wave", false, 1, 30, 90},      {"wave", false, 3, 30, 90},  // held on its last frame
        {"wave", true, 1.25f, 0, 22.5f}, {"wave", true, 2.75f, 30, 67.5f},
    };
    for (const Case& c : cases) {
        // Setting the animation again restarts it at 0, so one Play reaches the case's time. Wave
        // to wave has no mix, so the previous case does not blend in. Looped, 2.75 s is 0.75 s
        // into the third pass: lower is 0.75 * 90 = 67.5.
        state.SetAnimation(0, c.animation, c.loop);
        Play(c.time);
        EXPECT_TRUE(Near(Rotation("upper"), c.upperRotation))
            << c.time << " s: upper " << Rotation("upper");
        EXPECT_TRUE(Near(Rotation("lower"), c.lowerRotation))
            << c.time << " s: lower " << Rotation("lower");
    }
}

TEST_F(AnimationStateTest, MovesScalesEasedCurvesAttachmentsAndColours) {
    state.SetAnimation(0, "reach", false);
    Play(0.5f);
    // Scale eases InOutSine from 1 to 2 over 2 s: a quarter of the way in, (1 - cos(pi/4)) / 2.
    const float eased = (1 - std::cos(engine::kPi / 4)) / 2;
    EXPECT_TRUE(Near(skeleton.FindBone("upper")->localScale().x, 1 + eased));
    EXPECT_TRUE(Near(Position("upper").x, 0.25f)) << "moves are added to the setup position";
    EXPECT_EQ(skeleton.FindSlot("hand")->attachmentName(), "hand");
    // Now 1 s in, halfway through reach: the ease gives (1 - cos(pi/2)) / 2 = 0.5, hence scale
    // 1.5, and a key already holds at its exact time, so the fist shows.
    Play(0.5f);
    EXPECT_TRUE(Near(skeleton.FindBone("upper")->localScale().x, 1.5f));
    EXPECT_EQ(skeleton.FindSlot("hand")->attachmentName(), "fist") << "switched at 1 s";
    const engine::Color grey = skeleton.FindSlot("hand")->color();
    EXPECT_TRUE(Near(grey.r, 0.5f) && Near(grey.a, 1)) << grey.r;
    EXPECT_TRUE(Near(skeleton.FindBone("lower")->skeletonMatrix().tx, 1.5f + 0.5f))
        << "the elbow: moved 0.5 and stretched to 1.5";
}

TEST_F(AnimationStateTest, CrossfadesBonesOverTheRigsMixDuration) {
    state.SetAnimation(0, "wave", true);
    Play(0.5f);  // upper 30, lower 45
    // The entry is kept to watch mixingFrom, which gives the entry being faded out and turns null
    // when the 0.5 s are over.
    const auto reach = state.SetAnimation(0, "reach", true);
    EXPECT_FLOAT_EQ(reach->mixDuration(), 0.5f);
    EXPECT_EQ(reach->mixingFrom()->animation().name(), "wave");
    Play(0.25f);  // halfway: wave at 0.75 s (upper 30, lower 67.5), reach at 0.25 s
    // Reach keys no rotation, so the weight of 0.5 blends wave's angles towards the setup angle 0:
    // 30 becomes 15 and 67.5 becomes 33.75. Wave's clock runs on during the fade.
    EXPECT_TRUE(Near(Rotation("upper"), 15)) << Rotation("upper");
    EXPECT_TRUE(Near(Rotation("lower"), 33.75f)) << Rotation("lower");
    EXPECT_TRUE(Near(Position("upper").x, 0.0625f)) << "half of reach's 0.125";
    Play(0.25f);
    EXPECT_EQ(reach->mixingFrom(), nullptr) << "the fade is over";
    EXPECT_TRUE(Near(Rotation("upper"), 0));
    EXPECT_TRUE(Near(Rotation("lower"), 0));
    EXPECT_TRUE(Near(Position("upper").x, 0.25f));

    // Without a mix duration for the pair, the change is at once.
    state.SetAnimation(0, "wave", false);
    EXPECT_EQ(state.current(0)->mixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, HigherTracksWinOnWhatTheyKeyAndLeaveTheRest) {
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "reach", true);
    Play(0.75f);
    EXPECT_TRUE(Near(Rotation("upper"), 30)) << "only wave turns the upper bone";
    EXPECT_TRUE(Near(Position("upper").x, 0.375f)) << "reach moves it";
    EXPECT_EQ(state.currentAnimationName(1), "reach");
    state.ClearTrack(1);
    // With no track keying the position any more, applying again at the same time puts it back to
    // its setup value; an old track's values do not linger.
    Play(0);
    EXPECT_TRUE(Near(Position("upper").x, 0)) << "back to what track 0 gives";
    EXPECT_EQ(state.currentAnimationName(1), "");
    EXPECT_EQ(state.current(5), nullptr);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksAreRefusedWithALogLine) {
    state.SetAnimation(0, "wave", true);
    testing_support::LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    // Tracks run from 0 to kMaxTracks - 1, so these are the nearest indexes outside at either end.
    // A refused call returns null and leaves the running animation alone.
    EXPECT_EQ(state.SetAnimation(-1, "wave", true), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "wave", true), nullptr);
    EXPECT_EQ(state.currentAnimationName(0), "wave");
    ASSERT_EQ(log.At(engine::LogLevel::Error).size(), 3u);
    EXPECT_EQ(log.At(engine::LogLevel::Error)[0],
              "skeleton: rig 'test/arm' has no animation 'dance'");
}

// The same, through a view in the world, stepped by the world's clock.
class SkeletonViewTimeTest : public skeleton_test::SkeletonTest {
protected:
    SkeletonViewTimeTest() { view.SetRig("test/arm"); }

    engine::SkeletonAnimation& view = Make<engine::SkeletonAnimation>("Arm");
};

TEST_F(SkeletonViewTimeTest, LoopsCompleteOncePerLoopAndOneShotsOnceAtTheEnd) {
    int loops = 0, once = 0, anyTrack = 0;
    view.state().onComplete.Add([&](TrackEntry&) { ++anyTrack; });
    // The state's onComplete hears the entries of both tracks, while an entry's own callback hears
    // that entry alone.
    view.SetAnimation(0, "wave", true)->onComplete = [&](TrackEntry&) { ++loops; };
    view.SetAnimation(1, "reach", false)->onComplete = [&](TrackEntry& e) {
        ++once;
        EXPECT_TRUE(e.isComplete());
    };
    Seconds(1.5f);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(once, 0);
    Seconds(1);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(once, 1);
    // At 5.5 s in total, wave (1 s) has ended five loops and reach (2 s) ended once at 2 s, which
    // makes 5 + 1 = 6 for anyTrack.
    Seconds(3);
    EXPECT_EQ(loops, 5);
    EXPECT_EQ(once, 1) << "a one-shot completes once and stays, holding its last frame";
    EXPECT_EQ(view.currentAnimationName(1), "reach");
    EXPECT_EQ(anyTrack, 6);
}

TEST_F(SkeletonViewTimeTest, ACompletionMayPlayTheNextAnimationOnItsOwnTrack) {
    int completions = 0;
    view.SetAnimation(0, "wave", false)->onComplete = [&](TrackEntry&) {
        ++completions;
        // This replaces the entry whose callback is running. The new entry does not take over the
        // callback, so the count stays at 1.
        view.SetAnimation(0, "reach", true);
    };
    Seconds(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view.currentAnimationName(0), "reach");
}

TEST_F(SkeletonViewTimeTest, AReplacedEntryIsNeverCompleted) {
    int completions = 0;
    view.SetAnimation(0, "wave", false)->onComplete = [&](TrackEntry&) { ++completions; };
    Seconds(0.5f);
    // Wave still has 0.5 s to run and fades out over just that time, yet being replaced means its
    // callback must stay silent.
    view.SetAnimation(0, "reach", false);
    Seconds(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(SkeletonViewTimeTest, TimeScalesOfTheViewAndTheStateMultiply) {
    view.SetAnimation(0, "wave", false);
    view.SetTimeScale(0.5f);
    Seconds(1);
    EXPECT_TRUE(Near(view.skeleton().FindBone("lower")->localRotation(), 45));
    view.state().SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(Near(view.skeleton().FindBone("lower")->localRotation(), 45)) << "paused";
    view.state().SetTimeScale(2);
    view.SetTimeScale(1);
    // The scales multiply to 2, so 0.5 s adds 1 s to the 0.5 s already played; wave ends at 1 s
    // and holds 90.
    Seconds(0.5f);
    EXPECT_TRUE(Near(view.skeleton().FindBone("lower")->localRotation(), 90));
}

TEST_F(SkeletonViewTimeTest, ReApplyingAfterASkinChangeKeepsTheAnimatedPose) {
    view.SetAnimation(0, "reach", false);
    Seconds(1.5f);
    EXPECT_EQ(view.skeleton().FindSlot("hand")->attachmentName(), "fist");
    view.skeleton().SetSkin("red");
    view.skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(view.skeleton().FindSlot("hand")->attachmentName(), "hand");
    // Writes the tracks' current values again without time passing. Reach has no key for the
    // sleeve, so the new skin's bar stays.
    view.ApplyPose();
    EXPECT_EQ(view.skeleton().FindSlot("hand")->attachmentName(), "fist");
    EXPECT_EQ(view.skeleton().FindSlot("upper_sleeve")->attachment()->sprite, "test/red_bar");
}

}  // namespace
