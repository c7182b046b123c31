// Reading input scripts: the shorthands they expand to, and the errors of bad ones.
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::InputScript;
using engine::InputScriptError;
using engine::Key;
using Type = InputEvent::Type;
using Timed = InputScript::TimedEvent;

TEST(InputScriptTest, ShorthandsExpandToRawEventsInFrameOrder) {
    const InputScript script = InputScript::Parse(R"({
        "version": 1,
        "events": [
            // listed out of order on purpose; comments are allowed
            {"frame": 20, "type": "drag", "from": [100, 200], "to": [300, 100], "frames": 4,
             "finger": 2},
            {"frame": 5, "type": "keyPress", "key": "Escape"},
            {"frame": 5, "type": "tap", "at": [640, 360]},
            {"frame": 8, "type": "tap", "at": [1280, 720], "frames": 3},
            {"frame": 30, "type": "cancel"},
            {"frame": 30, "type": "focusLost"}
        ]
    })");
    const std::vector<Timed> expected = {
        {5, {.type = Type::KeyDown, .key = Key::Escape}},
        {5, {Type::PointerDown, 0, {640, 360}}},
        {6, {.type = Type::KeyUp, .key = Key::Escape}},
        {6, {Type::PointerUp, 0, {640, 360}}},
        {8, {Type::PointerDown, 0, {1280, 720}}},
        {11, {Type::PointerUp, 0, {1280, 720}}},
        {20, {Type::PointerDown, 2, {100, 200}}},
        {21, {Type::PointerMove, 2, {150, 175}}},
        {22, {Type::PointerMove, 2, {200, 150}}},
        {23, {Type::PointerMove, 2, {250, 125}}},
        {24, {Type::PointerMove, 2, {300, 100}}},
        {25, {Type::PointerUp, 2, {300, 100}}},
        {30, {Type::PointerCancel, 0}},
        {30, {.type = Type::FocusLost}},
    };
    EXPECT_EQ(script.events(), expected);
    EXPECT_EQ(script.lastFrame(), 30);
}

TEST(InputScriptTest, RawTouchAndKeyEventsKeepTheirFields) {
    const InputScript script = InputScript::Parse(R"({"events": [
        {"frame": 1, "type": "down", "at": [1, 2], "finger": 7},
        {"frame": 2, "type": "move", "at": [3.5, 4], "finger": 7},
        {"frame": 3, "type": "up", "at": [5, 6], "finger": 7},
        {"frame": 4, "type": "keyDown", "key": "Space"},
        {"frame": 5, "type": "keyUp", "key": "Space"}
    ]})");
    const std::vector<Timed> expected = {
        {1, {Type::PointerDown, 7, {1, 2}}},
        {2, {Type::PointerMove, 7, {3.5f, 4}}},
        {3, {Type::PointerUp, 7, {5, 6}}},
        {4, {.type = Type::KeyDown, .key = Key::Space}},
        {5, {.type = Type::KeyUp, .key = Key::Space}},
    };
    EXPECT_EQ(script.events(), expected);
}

// A bad script, and the part of the message that says where and what.
struct ErrorCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class InputScriptErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(InputScriptErrorTest, NamesTheSourceTheEntryAndTheField) {
    const ErrorCase& c = GetParam();
    try {
        (void)InputScript::Parse(c.text, "case.json");
        FAIL() << "accepted";
    } catch (const InputScriptError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("case.json: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, InputScriptErrorTest,
    testing::Values(
        ErrorCase{"NotJson", R"({"events": [)", "not valid JSON"},
        ErrorCase{"RootNotAnObject", "[]", "expected an object"},
        ErrorCase{"UnknownTopLevelField", R"({"events": [], "speed": 2})", "speed: unknown field"},
        ErrorCase{"MissingEvents", R"({"version": 1})", "events: missing"},
        ErrorCase{"EventsNotAList", R"({"events": {}})", "events: expected a list"},
        ErrorCase{"UnknownVersion", R"({"version": 2, "events": []})", "version: only version 1"},
        ErrorCase{"EntryNotAnObject", R"({"events": [3]})", "events[0]: expected an object"},
        ErrorCase{"MissingType", R"({"events": [{"frame": 1}]})", "events[0].type: missing"},
        ErrorCase{"UnknownType", R"({"events": [{"frame": 1, "type": "press"}]})",
                  "events[0].type: unknown type 'press'"},
        ErrorCase{"MissingFrame", R"({"events": [{"type": "focusLost"}]})",
                  "events[0].frame: missing"},
        ErrorCase{"FrameZero", R"({"events": [{"frame": 0, "type": "focusLost"}]})",
                  "events[0].frame: expected a number from 1"},
        ErrorCase{"FractionalFrame", R"({"events": [{"frame": 1.5, "type": "focusLost"}]})",
                  "events[0].frame: expected a whole number"},
        ErrorCase{"FieldOfAnotherType",
                  R"({"events": [{"frame": 1, "type": "up", "at": [1, 1], "key": "A"}]})",
                  "events[0].key: not a field of a 'up' event"},
        ErrorCase{"PositionOnAKeyPress",
                  R"({"events": [{"frame": 1, "type": "keyPress", "key": "A", "at": [1, 1]}]})",
                  "events[0].at: not a field of a 'keyPress' event"},
        ErrorCase{"EmptyFieldName", R"({"events": [{"frame": 1, "type": "cancel", "": 1}]})",
                  "events[0]: not a field of a 'cancel' event"},
        ErrorCase{"MissingPosition", R"({"events": [{"frame": 1, "type": "down"}]})",
                  "events[0].at: missing"},
        ErrorCase{"PositionOfOneNumber",
                  R"({"events": [{"frame": 1, "type": "focusLost"},
                                 {"frame": 2, "type": "down", "at": [1]}]})",
                  "events[1].at: expected [x, y]"},
        ErrorCase{"PositionOfStrings",
                  R"({"events": [{"frame": 1, "type": "tap", "at": ["1", "2"]}]})",
                  "events[0].at: expected [x, y]"},
        ErrorCase{"PositionOffTheReferenceScreen",
                  R"({"events": [{"frame": 1, "type": "drag", "from": [0, 0],
                                  "to": [1300, 10], "frames": 3}]})",
                  "events[0].to: outside the 1280x720 reference screen"},
        ErrorCase{"PositionFarTooLarge",
                  R"({"events": [{"frame": 1, "type": "tap", "at": [1e300, 1]}]})",
                  "events[0].at: outside"},
        ErrorCase{"UnknownKey", R"({"events": [{"frame": 1, "type": "keyDown", "key": "Esc"}]})",
                  "events[0].key: unknown key 'Esc'"},
        ErrorCase{"KeyNamesAreCaseSensitive",
                  R"({"events": [{"frame": 1, "type": "keyUp", "key": "escape"}]})",
                  "events[0].key: unknown key 'escape'"},
        ErrorCase{"KeyNotAName", R"({"events": [{"frame": 1, "type": "keyPress", "key": 27}]})",
                  "events[0].key: expected a key name"},
        ErrorCase{"DragWithoutFrames",
                  R"({"events": [{"frame": 1, "type": "drag", "from": [0, 0], "to": [9, 9]}]})",
                  "events[0].frames: missing"},
        ErrorCase{"DragOverNoFrames",
                  R"({"events": [{"frame": 1, "type": "drag", "from": [0, 0], "to": [9, 9],
                                  "frames": 0}]})",
                  "events[0].frames: expected a number from 1 to 100000"},
        ErrorCase{"NegativeFinger", R"({"events": [{"frame": 1, "type": "cancel", "finger": -1}]})",
                  "events[0].finger: expected a number from 0"},
        ErrorCase{"FingerBeyondAnyInteger",
                  R"({"events": [{"frame": 1, "type": "cancel",
                                  "finger": 18446744073709551615}]})",
                  "events[0].finger: expected a number from 0"}),
    [](const testing::TestParamInfo<ErrorCase>& p) { return p.param.name; });

class InputScriptFileTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(_path); }

    std::string Write(const std::string& text) {
        std::ofstream(_path) << text;
        return _path.string();
    }

    std::filesystem::path _path =
        std::filesystem::path(testing::TempDir()) /
        (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
};

TEST_F(InputScriptFileTest, LoadsAFile) {
    const std::string path = Write(R"({"events": [{"frame": 3, "type": "tap", "at": [1, 1]}]})");
    EXPECT_EQ(InputScript::Load(path).events().size(), 2u);
}

TEST_F(InputScriptFileTest, ErrorsOfAFileNameIt) {
    const std::string path = Write(R"({"events": [{"frame": 3, "type": "tap"}]})");
    EXPECT_THROW(
        {
            try {
                (void)InputScript::Load(path);
            } catch (const InputScriptError& e) {
                EXPECT_EQ(std::string(e.what()), path + ": events[0].at: missing");
                throw;
            }
        },
        InputScriptError);
}

TEST_F(InputScriptFileTest, MissingFileIsAnError) {
    try {
        (void)InputScript::Load(_path.string());
        FAIL() << "accepted";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), _path.string() + ": cannot open the file");
    }
}

}  // namespace
