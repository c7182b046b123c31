// Preferences: typed values, their file, when changes reach it, and damaged files.
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Files;
using engine::LogLevel;
using engine::Preferences;
using engine::World;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::Listing;
using testing_support::LogCapture;

// Checks that typed values set in one World can be read by another, with the file as the only link
// between them. Setting a value changes memory; the file follows on Save, at the end of a frame,
// on pause, on quit or when the world ends. A file that does not hold a valid record is renamed to
// prefs.damaged, and the preferences start out empty. Most tests therefore set values, cause a
// save and look through a fresh World.
class PreferencesTest : public testing::Test {
protected:
    // What a later run of the game would read.
    static Preferences& Reload(World& fresh) { return fresh.System<Preferences>(); }

    testing_support::TempDataDirectory dir;
    World world;  // after dir: its preferences save into it when the world ends
    Preferences& prefs() { return world.System<Preferences>(); }
};

TEST_F(PreferencesTest, ValuesComeBackFromTheFileExactly) {
    prefs().SetInt("min", INT_MIN);
    prefs().SetInt("max", INT_MAX);
    // 0.1f has no exact decimal form of one digit, so equality here needs enough digits in the
    // file. The next two values are the smallest denormal and the most negative finite float.
    prefs().SetFloat("tenth", 0.1f);
    prefs().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    prefs().SetFloat("big", -std::numeric_limits<float>::max());
    // The quote, backslash and newline need escaping in JSON, and the other characters take
    // several bytes in UTF-8.
    prefs().SetString("text", "quote \" slash \\ line\n héllo ✓");
    prefs().SetString("empty", "");
    ASSERT_TRUE(prefs().Save());

    World later;
    const Preferences& read = Reload(later);
    EXPECT_EQ(read.GetInt("min"), INT_MIN);
    EXPECT_EQ(read.GetInt("max"), INT_MAX);
    EXPECT_EQ(read.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(read.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(read.GetFloat("big"), -std::numeric_limits<float>::max());
    EXPECT_EQ(read.GetString("text"), "quote \" slash \\ line\n héllo ✓");
    EXPECT_TRUE(read.HasKey("empty"));
    EXPECT_EQ(read.GetString("empty", "default"), "");
}

TEST_F(PreferencesTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    prefs().SetInt("volume", 3);
    EXPECT_EQ(prefs().GetString("volume", "none"), "none");
    // Types are not converted: the stored int 3 is not read as 3.0f.
    EXPECT_EQ(prefs().GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs().GetInt("volume", 9), 3);
    EXPECT_EQ(prefs().GetInt("missing", 9), 9);

    // The string takes the key over, and the int that was there is gone.
    prefs().SetString("volume", "loud");
    EXPECT_EQ(prefs().GetInt("volume", 9), 9);
    // Loading refuses a file that has one key under two types, so the old int must not be saved
    // beside the string.
    ASSERT_TRUE(prefs().Save());
    World later;
    EXPECT_EQ(Reload(later).GetString("volume"), "loud");
    EXPECT_EQ(Reload(later).GetInt("volume", 9), 9);
}

TEST_F(PreferencesTest, DeletionsReachTheFile) {
    prefs().SetInt("a", 1);
    prefs().SetInt("b", 2);
    prefs().DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    prefs().DeleteKey("never set");
    EXPECT_FALSE(prefs().HasKey("a"));
    ASSERT_TRUE(prefs().Save());
    {
        World later;
        EXPECT_FALSE(Reload(later).HasKey("a"));
        EXPECT_EQ(Reload(later).GetInt("b"), 2);
    }
    prefs().DeleteAll();
    EXPECT_FALSE(prefs().HasKey("b"));
    ASSERT_TRUE(prefs().Save());
    World later;
    EXPECT_FALSE(Reload(later).HasKey("b"));
}

TEST_F(PreferencesTest, ChangesReachTheFileWithoutAnExplicitSave) {
    struct Case {
        const char* when;
        std::function<void(World&)> after;
    };
    const Case cases[] = {
        {"at the end of the frame", [](World& w) { w.Step(1.0f / 60); }},
        {"when the app is paused", [](World& w) { w.NotifyPause(true); }},
        {"when the app quits", [](World& w) { w.NotifyQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        World game;
        Preferences& set = game.System<Preferences>();
        set.SetString("when", c.when);
        // Setting alone has not written the file. Each row stores its own phrase, so text left by
        // the row before cannot be mistaken for this one's.
        EXPECT_EQ(Files::ReadText(set.file()).value_or("").find(c.when), std::string::npos);
        c.after(game);
        // game is still alive here, so the value cannot come from the save made when a world ends.
        World later;
        EXPECT_EQ(Reload(later).GetString("when"), c.when);
    }
    {
        // No step, pause or quit: leaving this scope is the one thing that can cause the write.
        World game;
        game.System<Preferences>().SetString("when", "when the world ends");
    }
    World later;
    EXPECT_EQ(Reload(later).GetString("when"), "when the world ends");
}

TEST_F(PreferencesTest, AFrameWithoutChangesDoesNotWrite) {
    prefs().SetInt("a", 1);
    world.Step(1.0f / 60);
    // With the file gone, a write in the next frame would show as a new file.
    ASSERT_TRUE(Files::Delete(prefs().file()));
    prefs().SetInt("a", 1);  // the value it has
    world.Step(1.0f / 60);
    EXPECT_FALSE(Files::Exists(prefs().file()));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each row breaks one rule of the format. 2147483648 is INT_MAX + 1, and 1e300 fits a double
    // but not a float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "{\"version\": 1, \"data\": {"},
        {"not a record", "[1, 2]"},
        {"a newer version", R"({"version": 2, "data": {}})"},
        {"data that is not sections", R"({"version": 1, "data": [1]})"},
        {"an unknown section", R"({"version": 1, "data": {"bool": {}}})"},
        {"a string in the ints", R"({"version": 1, "data": {"int": {"a": "1"}}})"},
        {"a fraction in the ints", R"({"version": 1, "data": {"int": {"a": 1.5}}})"},
        {"an int past 32 bits", R"({"version": 1, "data": {"int": {"a": 2147483648}}})"},
        {"a float past float's range", R"({"version": 1, "data": {"float": {"a": 1e300}}})"},
        {"a key of two types",
         R"({"version": 1, "data": {"int": {"a": 1}, "string": {"a": "x"}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Files::WriteText(dir / "prefs.json", c.text));
        // Starts before the World that loads the file, to catch the warning.
        LogCapture log;
        World game;
        Preferences& read = game.System<Preferences>();

        // In the last row the int a would be valid by itself, yet the default 7 is returned: a
        // damaged file is dropped whole.
        EXPECT_EQ(read.GetInt("a", 7), 7);
        EXPECT_FALSE(read.HasKey("a"));
        // The file was moved, not copied, so prefs.json is free for the next save.
        EXPECT_THAT(Listing(dir.path()), ElementsAre("prefs.damaged"));
        EXPECT_EQ(Files::ReadText(dir / "prefs.damaged"), c.text);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_THAT(log.lines()[0].text, HasSubstr("prefs.damaged"));

        read.SetInt("a", 1);  // the next save writes a good file
        ASSERT_TRUE(read.Save());
        // Begins after the damaged file was loaded, so these lines belong to the second load
        // alone.
        LogCapture quiet;
        World later;
        EXPECT_EQ(Reload(later).GetInt("a"), 1);
        EXPECT_THAT(quiet.lines(), IsEmpty());
        // Clears both files, so that what the next row finds can only be its own.
        Files::Delete(dir / "prefs.json");
        Files::Delete(dir / "prefs.damaged");
    }
}

TEST_F(PreferencesTest, ValuesJsonCannotHoldAreHandledBeforeTheyReachTheFile) {
    LogCapture log;
    // JSON has no way to write NaN or infinity. Such a float is refused when it is set, with one
    // warning each, and the key stays absent.
    prefs().SetFloat("nan", std::nanf(""));
    prefs().SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(prefs().HasKey("nan"));
    EXPECT_FALSE(prefs().HasKey("inf"));
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 2u);

    prefs().SetString("bytes", "ok \xff\xfe");  // not UTF-8
    // Bytes that are not UTF-8 do not make the save fail. 0xff and 0xfe are each replaced by
    // U+FFFD, which is the three bytes EF BF BD.
    ASSERT_TRUE(prefs().Save());
    World later;
    EXPECT_EQ(Reload(later).GetString("bytes"), "ok \xEF\xBF\xBD\xEF\xBF\xBD");  // U+FFFD twice
    // The replacement happened before writing, so the file loads as a good one and is not set
    // aside.
    EXPECT_FALSE(Files::Exists(dir / "prefs.damaged"));
}

}  // namespace
