// Replaying scripts: what the pointer and keys show at each frame, and screen scaling.
#include "engine/input/input_script_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::InputScript;
using engine::Key;
using engine::Screen;
using engine::Vec2;

// Plays scripts into the world's input system and turns the pointer's state into short strings, so
// a whole replay can be compared as a map from frame number to text.
class InputScriptPlayerTest : public testing_support::WorldTest {
protected:
    // The screen size is static and the scaling tests change it, so it is put back for whichever
    // test runs next.
    void TearDown() override { Screen::SetSize(_savedWidth, _savedHeight); }

    // "pressed", "held" or "released" and the pointer position, as this frame shows them;
    // empty when the pointer does nothing.
    std::string Pointer() const {
        std::string state;
        if (input.pointerPressed()) state += "pressed ";
        if (input.pointerHeld()) state += "held ";
        if (input.pointerReleased()) state += "released ";
        // Returns before the position is added, so an idle frame gives an empty string and stays
        // out of the trace.
        if (state.empty()) return state;
        char at[64];
        std::snprintf(at, sizeof at, "(%g,%g)", input.pointerPosition().x,
                      input.pointerPosition().y);
        return state + at;
    }

    // Runs frames up to `last` and records the pointer of every frame in which it does something.
    std::map<int64_t, std::string> Run(int64_t last) {
        std::map<int64_t, std::string> trace;
        // Counts in world frames, not in frames run here, so a test that has already advanced the
        // world continues from where it is.
        while (world.time().frameCount < last) {
            Frames(1);
            if (std::string p = Pointer(); !p.empty()) trace[world.time().frameCount] = p;
        }
        return trace;
    }

    engine::InputSystem& input = world.System<engine::InputSystem>();

private:
    // Read while the fixture is constructed, before a test body can change the size.
    int _savedWidth = Screen::width();
    int _savedHeight = Screen::height();
};

TEST_F(InputScriptPlayerTest, ReplayGivesThePointerStatesOfTheScriptedFrames) {
    input.Play(InputScript::Parse(R"({"events": [
        {"frame": 3, "type": "tap", "at": [640, 360]},
        {"frame": 10, "type": "drag", "from": [100, 100], "to": [300, 100], "frames": 4},
        {"frame": 20, "type": "down", "at": [50, 60]},
        {"frame": 22, "type": "cancel"}
    ]})"));
    // The tap is pressed in frame 3 and released in frame 4. The drag covers 200 pixels in 4
    // frames, 50 in each: pressed at 10, at its end in 14 and released in 15. The cancel has no
    // position of its own and appears as a release at the last one.
    const std::map<int64_t, std::string> expected = {
        {3, "pressed held (640,360)"}, {4, "released (640,360)"},  {10, "pressed held (100,100)"},
        {11, "held (150,100)"},        {12, "held (200,100)"},     {13, "held (250,100)"},
        {14, "held (300,100)"},        {15, "released (300,100)"}, {20, "pressed held (50,60)"},
        {21, "held (50,60)"},          {22, "released (50,60)"},
    };
    EXPECT_EQ(Run(24), expected);
    // The player stays available after its last event, so a caller can still ask whether the
    // script is finished.
    ASSERT_NE(input.scriptPlayer(), nullptr);
    EXPECT_TRUE(input.scriptPlayer()->finished());
}

TEST_F(InputScriptPlayerTest, KeyPressShowsDownThenUp) {
    input.Play(
        InputScript::Parse(R"({"events": [{"frame": 2, "type": "keyPress", "key": "Escape"}]})"));
    // The event belongs to frame 2, so the key must not show in frame 1.
    Frames(1);
    EXPECT_FALSE(input.GetKey(Key::Escape));
    Frames(1);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    Frames(1);
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    // In the frame of the release the key already counts as not held.
    EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST_F(InputScriptPlayerTest, EventsOfFramesAlreadyPassedComeAtOnceInOrder) {
    // Puts the world past the first two events before the script starts.
    Frames(5);
    input.Play(InputScript::Parse(R"({"events": [
        {"frame": 2, "type": "down", "at": [10, 10]},
        {"frame": 3, "type": "move", "at": [20, 10]},
        {"frame": 9, "type": "up", "at": [20, 10]}
    ]})"));
    // The late events are played from the next frame on, one in each, so the press at (10, 10) is
    // still seen before the move. The release is not late and keeps its own frame, 9.
    const std::map<int64_t, std::string> expected = {
        {6, "pressed held (10,10)"},
        {7, "held (20,10)"},
        {8, "held (20,10)"},
        {9, "released (20,10)"},
    };
    EXPECT_EQ(Run(10), expected);
}

// Reference pixels land on the same share of any screen.
struct ScaleCase {
    const char* name;
    int width, height;
    // The position written in the script, and where it should land on a screen of this size.
    Vec2 reference, screen;
};

// Makes the test framework print a failing case by its name instead of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceScaleTest : public InputScriptPlayerTest,
                           public testing::WithParamInterface<ScaleCase> {};

TEST_P(ReferenceScaleTest, ScriptPositionsScaleToTheScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    char text[160];
    // The position is formatted into the script text, so the test goes through the parser as well
    // as the scaling.
    std::snprintf(text, sizeof text,
                  R"({"events": [{"frame": 1, "type": "down", "at": [%g, %g]}]})", c.reference.x,
                  c.reference.y);
    input.Play(InputScript::Parse(text));
    // The event is set for frame 1, so a single frame delivers it.
    Frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, c.screen.x);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, c.screen.y);
}

// The reference screen is 1280x720 and each axis scales by itself. WidePhone gives 320 * 2400 /
// 1280 = 600 and 180 * 1080 / 720 = 270, and FourByThree takes the far edge at 720 to 768. The
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, ReferenceScaleTest,
                         testing::Values(ScaleCase{"Reference", 1280, 720, {640, 360}, {640, 360}},
                                         ScaleCase{"HalfSize", 640, 360, {1280, 720}, {640, 360}},
                                         ScaleCase{"FullHd", 1920, 1080, {100, 700}, {150, 1050}},
                                         ScaleCase{"WidePhone", 2400, 1080, {320, 180}, {600, 270}},
                                         ScaleCase{"FourByThree", 1024, 768, {0, 720}, {0, 768}}),
                         [](const testing::TestParamInfo<ScaleCase>& p) { return p.param.name; });

}  // namespace
