// Touch phases, the pointer, multi-touch, keys and focus loss, frame by frame.
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::FingerId;
using engine::InputEvent;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using Type = InputEvent::Type;

std::string PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

std::string Point(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g,%g)", p.x, p.y);
    return text;
}

// "finger Phase (x,y)" per touch, with " d(dx,dy)" when it moved, joined by " | ".
std::string Describe(const engine::InputSystem& input) {
    std::string out;
    for (const Touch& t : input.touches()) {
        if (!out.empty()) out += " | ";
        out += std::to_string(t.fingerId) + " " + PhaseName(t.phase) + " " + Point(t.position);
        if (t.deltaPosition != Vec2{}) out += " d" + Point(t.deltaPosition);
    }
    return out;
}

InputEvent Down(FingerId f, Vec2 p) {
    return {Type::PointerDown, f, p};
}
InputEvent Move(FingerId f, Vec2 p) {
    return {Type::PointerMove, f, p};
}
InputEvent Up(FingerId f, Vec2 p) {
    return {Type::PointerUp, f, p};
}
InputEvent Cancel(FingerId f) {
    return {Type::PointerCancel, f};
}

// Table cases print as their names in test listings.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class InputSystemTest : public testing_support::WorldTest {
protected:
    engine::InputSystem& input = world.System<engine::InputSystem>();
};

TEST_F(InputSystemTest, TouchGoesFromBeganThroughStationaryAndMovedToEnded) {
    input.PushPointerDown(1, {100, 100});
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Began (100,100)");
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());

    Frames(1);
    EXPECT_EQ(Describe(input), "1 Stationary (100,100)");
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());

    input.PushPointerMove(1, {130, 90});
    input.PushPointerMove(1, {150, 80});
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Moved (150,80) d(50,-20)");
    EXPECT_EQ(input.pointerPosition(), (Vec2{150, 80}));

    input.PushPointerMove(1, {150, 80});  // reported, but not a change
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Stationary (150,80)");

    input.PushPointerUp(1, {160, 80});
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Ended (160,80) d(10,0)");
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_FALSE(input.pointerHeld());

    Frames(1);
    EXPECT_EQ(Describe(input), "");
    EXPECT_FALSE(input.pointerReleased());
    EXPECT_EQ(input.firstTouch(), nullptr);
    EXPECT_EQ(input.pointerPosition(), (Vec2{160, 80})) << "the last position is kept";
}

// Events pushed before each frame, and the touches that frame shows.
struct PhaseCase {
    const char* name;
    std::vector<std::vector<InputEvent>> pushes;
    std::vector<std::string> frames;
};

class TouchSequenceTest : public InputSystemTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(TouchSequenceTest, EachFrameShowsTheExpectedTouches) {
    const PhaseCase& c = GetParam();
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
        if (frame < c.pushes.size())
            for (const InputEvent& e : c.pushes[frame])
                input.Push(e);
        Frames(1);
        EXPECT_EQ(Describe(input), c.frames[frame]) << "frame " << frame + 1;
    }
}

const Vec2 A{10, 20}, B{30, 40}, C{50, 70};

INSTANTIATE_TEST_SUITE_P(
    Phases, TouchSequenceTest,
    testing::Values(
        PhaseCase{"TapBetweenTwoFramesIsNeverLost",
                  {{Down(1, A), Up(1, A)}},
                  {"1 Began (10,20)", "1 Ended (10,20)", ""}},
        PhaseCase{"DownMoveUpBetweenTwoFramesKeepsThePressPoint",
                  {{Down(1, A), Move(1, B), Up(1, C)}},
                  {"1 Began (10,20)", "1 Ended (50,70) d(40,50)", ""}},
        PhaseCase{"LiftAndPressAgainBetweenTwoFrames",
                  {{Down(1, A)}, {}, {Up(1, A), Down(1, B)}},
                  {"1 Began (10,20)", "1 Stationary (10,20)", "1 Ended (10,20)", "1 Began (30,40)",
                   "1 Stationary (30,40)"}},
        PhaseCase{"CancelOfAJustBegunTouchWaitsAFrame",
                  {{Down(1, A), Cancel(1)}},
                  {"1 Began (10,20)", "1 Canceled (10,20)", ""}},
        PhaseCase{"RepeatedDownOfAHeldFingerIsAMove",
                  {{Down(1, A)}, {Down(1, B)}},
                  {"1 Began (10,20)", "1 Moved (30,40) d(20,20)"}},
        PhaseCase{"EventsOfAnUnknownFingerAreIgnored", {{Move(5, A), Up(5, A), Cancel(5)}}, {""}},
        PhaseCase{"TouchesAreListedInTheOrderTheyCameDown",
                  {{Down(2, A)}, {Down(1, B), Move(2, C)}},
                  {"2 Began (10,20)", "2 Moved (50,70) d(40,50) | 1 Began (30,40)"}},
        PhaseCase{"NewFingerRightAfterTheLastLiftWaitsAFrame",
                  {{Down(1, A)}, {Up(1, A), Down(2, B)}},
                  {"1 Began (10,20)", "1 Ended (10,20)", "2 Began (30,40)"}}),
    [](const testing::TestParamInfo<PhaseCase>& p) { return p.param.name; });

TEST_F(InputSystemTest, CancelledTouchCountsAsARelease) {
    input.PushPointerDown(0, A);
    Frames(2);
    input.PushPointerCancel(0);
    Frames(1);
    ASSERT_NE(input.firstTouch(), nullptr);
    EXPECT_EQ(input.firstTouch()->phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_FALSE(input.pointerHeld());
    Frames(1);
    EXPECT_FALSE(input.pointerReleased());
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputSystemTest, LosingFocusCancelsTouchesAndReleasesKeys) {
    input.PushPointerDown(1, A);
    input.PushPointerDown(2, B);
    input.PushKeyDown(Key::Space);
    Frames(1);
    // Focus goes while a finger that just came down is still waiting to lift.
    input.PushPointerUp(1, A);
    input.PushPointerDown(1, C);
    world.NotifyFocus(false);
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Ended (10,20) | 2 Canceled (30,40)");
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Began (50,70)") << "the late press still comes";
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Canceled (50,70)") << "and is taken away too";
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputSystemTest, PointerStaysWithTheFirstFinger) {
    input.PushPointerDown(1, A);
    Frames(1);
    input.PushPointerDown(2, B);
    input.PushPointerMove(2, C);
    Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    ASSERT_NE(input.firstTouch(), nullptr);
    EXPECT_EQ(input.firstTouch()->fingerId, 1);
    EXPECT_EQ(input.pointerPosition(), A);

    input.PushPointerUp(1, A);
    Frames(1);
    EXPECT_TRUE(input.pointerReleased());
    Frames(1);
    EXPECT_EQ(input.touchCount(), 1) << "finger 2 is still down";
    EXPECT_FALSE(input.pointerHeld()) << "but it never becomes the pointer";
    EXPECT_FALSE(input.pointerPressed());

    input.PushPointerUp(2, B);
    Frames(1);
    input.PushPointerDown(3, C);
    Frames(2);
    ASSERT_NE(input.firstTouch(), nullptr);
    EXPECT_EQ(input.firstTouch()->fingerId, 3);
}

TEST_F(InputSystemTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    input.SetMultiTouchEnabled(false);
    input.PushPointerDown(1, A);
    input.PushPointerDown(2, B);
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Began (10,20)");
    input.PushPointerMove(2, C);
    input.PushPointerUp(1, A);
    Frames(2);
    EXPECT_EQ(Describe(input), "") << "finger 2 came down while finger 1 was held";
    input.PushPointerUp(2, C);
    input.PushPointerDown(2, B);
    Frames(2);
    EXPECT_EQ(Describe(input), "2 Stationary (30,40)") << "a fresh press of it counts";
}

TEST_F(InputSystemTest, TurningMultiTouchOffCancelsAllButThePointer) {
    input.PushPointerDown(1, A);
    input.PushPointerDown(2, B);
    input.PushPointerDown(3, C);
    Frames(1);
    input.SetMultiTouchEnabled(false);
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Stationary (10,20) | 2 Canceled (30,40) | 3 Canceled (50,70)");
    Frames(1);
    EXPECT_EQ(Describe(input), "1 Stationary (10,20)");
}

TEST_F(InputSystemTest, FrameSeesTheStateOfItsStartOnly) {
    struct Probe : engine::Component {
        std::function<void()> onUpdate;
        void Update() override { onUpdate(); }
    };
    auto& probe = world.CreateNode("Probe").AddComponent<Probe>();
    std::vector<int> seen;
    probe.onUpdate = [&] {
        seen.push_back(input.touchCount());
        if (seen.size() == 1) input.PushPointerDown(1, A);
        seen.push_back(input.touchCount());
    };
    Frames(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1}));
}

// Key events pushed before each frame, and "down", "held", "up" as that frame reports Space.
struct KeyCase {
    const char* name;
    std::vector<std::vector<Type>> pushes;
    std::vector<std::string> frames;
};

class KeySequenceTest : public InputSystemTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequenceTest, EachFrameShowsTheExpectedKeyState) {
    const KeyCase& c = GetParam();
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
        if (frame < c.pushes.size())
            for (Type t : c.pushes[frame])
                input.Push({.type = t, .key = Key::Space});
        Frames(1);
        std::string state;
        if (input.GetKeyDown(Key::Space)) state += "down ";
        if (input.GetKey(Key::Space)) state += "held ";
        if (input.GetKeyUp(Key::Space)) state += "up ";
        EXPECT_EQ(state, c.frames[frame]) << "frame " << frame + 1;
        EXPECT_FALSE(input.GetKey(Key::Escape)) << "other keys are untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequenceTest,
    testing::Values(KeyCase{"DownAndUpLastOneFrameEach",
                            {{Type::KeyDown}, {}, {Type::KeyUp}},
                            {"down held ", "held ", "up ", ""}},
                    KeyCase{"PressBetweenTwoFramesIsNeverLost",
                            {{Type::KeyDown, Type::KeyUp}},
                            {"down held ", "up ", ""}},
                    KeyCase{"RepeatsOfAHeldKeyAreNotNewPresses",
                            {{Type::KeyDown}, {Type::KeyDown, Type::KeyDown}},
                            {"down held ", "held "}},
                    KeyCase{"ReleaseAndPressAgainBetweenTwoFrames",
                            {{Type::KeyDown}, {}, {Type::KeyUp, Type::KeyDown}},
                            {"down held ", "held ", "up ", "down held "}},
                    KeyCase{"UpOfAKeyNotHeldIsIgnored", {{Type::KeyUp}}, {""}}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

TEST_F(InputSystemTest, QuickTapsAtOnePlaceCountUp) {
    // Two taps: the second comes down `gap` frames after the first lifted, `offset` pixels away.
    struct Case {
        int gap;
        float offset;
        int tapCount;
    };
    for (const Case c : {Case{5, 0, 2}, Case{5, 20, 2}, Case{5, 200, 1}, Case{30, 0, 1}}) {
        engine::World fresh;  // no earlier taps
        auto& in = fresh.System<engine::InputSystem>();
        in.PushPointerDown(1, A);
        in.PushPointerUp(1, A);
        fresh.Step(kFrame);
        fresh.Step(kFrame);
        for (int i = 0; i < c.gap; ++i)
            fresh.Step(kFrame);
        in.PushPointerDown(1, A + Vec2{c.offset, 0});
        fresh.Step(kFrame);
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.GetTouch(0).tapCount, c.tapCount)
            << "gap " << c.gap << " frames, offset " << c.offset << " px";
    }
}

TEST_F(InputSystemTest, InputReadsTheCurrentWorld) {
    input.PushPointerDown(1, A);
    input.PushKeyDown(Key::Escape);
    Frames(1);
    EXPECT_EQ(engine::Input::touchCount(), 1);
    EXPECT_TRUE(engine::Input::pointerPressed());
    EXPECT_EQ(engine::Input::pointerPosition(), A);
    EXPECT_TRUE(engine::Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(engine::Input::GetTouch(3).phase, TouchPhase::Canceled) << "out of range";
    engine::Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(input.multiTouchEnabled());
}

}  // namespace
