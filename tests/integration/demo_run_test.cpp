// Runs the real executable's start-up and frame loop in-process on the headless backend, with the
// demo scene from content/, and checks what a player (and the log) would see.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/runner/app_runner.h"
#include "engine/backend/headless_backend.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::LogLevel;
using playtown::CommandLine;

// Runs playtown::RunApp with Options that point into a temporary data directory, then judges the
// run by its exit code, the captured log lines, the backend's count of presented frames and the
// files left behind. gtest builds the fixture anew for each test, so nothing carries over between
// tests, but within one test the log and the backend add up over the runs that share them. The
// data directory is declared first and so is destroyed last, after the log capture and the
// backend.
class DemoRunTest : public ::testing::Test {
protected:
    // The fixed seed and frame count make two runs with the same options comparable, and dataDir
    // keeps the log and preferences inside the temporary directory.
    CommandLine Options(int64_t frames) {
        CommandLine o;
        o.headless = true;
        o.scene = "Demo";
        o.frames = frames;
        o.seed = 1;
        o.dataDir = data.path().string();
        return o;
    }
    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the path is handed to a run.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = data / name;
        std::ofstream(path) << text;
        return path.string();
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        const auto& lines = log.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text.find(text) != std::string::npos; });
    }
    [[nodiscard]] std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            out.push_back(l.text);
        return out;
    }

    testing_support::TempDataDirectory data;
    testing_support::LogCapture log;
    engine::HeadlessBackend backend;
};

TEST_F(DemoRunTest, DemoSceneRunsNodesTweensTriggerAndRay) {
    ASSERT_EQ(playtown::RunApp(Options(200), backend), 0);
    EXPECT_EQ(backend.presentedFrames(), 200);
    EXPECT_TRUE(Logged("playtown: scene Demo loaded"));
    // The ball starts resting in the pad, is tweened up out of it and comes back.
    EXPECT_TRUE(Logged("demo: Ball entered Pad"));
    EXPECT_TRUE(Logged("demo: Ball left Pad"));
    EXPECT_TRUE(Logged("demo: Ball turned 1 at the top"));
    // Hits come nearest first: the ball above the pad above the floor.
    EXPECT_TRUE(Logged("demo: ray from (0.00, 4.00) hits Ball at 6.10 Pad at 6.40 Floor at 7.50"));
    EXPECT_TRUE(Logged("playtown: quit after 200 frames"));
    EXPECT_TRUE(log.At(LogLevel::Error).empty());

    // A missing or empty log file leaves the string empty, so the search below fails instead of
    // passing unnoticed.
    std::stringstream file;
    file << std::ifstream(data / "playtown.log").rdbuf();
    EXPECT_NE(file.str().find("demo: Ball left Pad"), std::string::npos);
}

TEST_F(DemoRunTest, ReplayedTapFindsTheBallAndReplaysRepeatExactly) {
    // The ball rests at world (0, -2.6): on a 1280x720 screen with a 5-unit camera, (640, 547).
    CommandLine o = Options(30);
    // Screen y grows downwards and 720 pixels cover 10 world units, 72 to a unit, so 2.6 units
    // below the centre is 360 + 187 = 547.
    o.inputFile = WriteFile("taps.json", R"({"events": [
        {"frame": 2, "type": "tap", "at": [640, 547]},
        {"frame": 10, "type": "tap", "at": [80, 80]}]})");
    ASSERT_EQ(playtown::RunApp(o, backend), 0);
    EXPECT_TRUE(Logged("demo: touched Ball"));
    EXPECT_TRUE(Logged("demo: touched nothing"));

    const auto first = Texts();
    // The second run gets its own capture and backend but the same data directory, so its log has
    // to match even with the first run's files already there.
    testing_support::LogCapture again;
    engine::HeadlessBackend secondBackend;
    ASSERT_EQ(playtown::RunApp(o, secondBackend), 0);
    std::vector<std::string> second;
    for (const auto& l : again.lines())
        second.push_back(l.text);
    EXPECT_EQ(first, second);
}

TEST_F(DemoRunTest, StartFailsWithOneMessageWhenSceneOrScriptCannotLoad) {
    CommandLine missing = Options(10);
    missing.scene = "NoSuchRoom";
    EXPECT_EQ(playtown::RunApp(missing, backend), 1);
    ASSERT_EQ(log.At(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Error)[0].find("scenes/NoSuchRoom.json"), std::string::npos);

    CommandLine badScript = Options(10);
    badScript.inputFile = WriteFile("bad.json", R"({"events": [{"frame": 1, "type": "wave"}]})");
    EXPECT_EQ(playtown::RunApp(badScript, backend), 1);
    // The log still holds the first run's error, so two in total means that the bad script added
    // exactly one.
    EXPECT_EQ(log.At(LogLevel::Error).size(), 2u);
    // Both failed starts used this backend, so zero shows that neither presented a frame.
    EXPECT_EQ(backend.presentedFrames(), 0);
}

TEST_F(DemoRunTest, DamagedPreferencesAreKeptAsideAndTheGameStillRuns) {
    // The text is not valid JSON; the run must still return 0, with one warning and the file kept
    // under another name.
    WriteFile("prefs.json", "{ not json");
    ASSERT_EQ(playtown::RunApp(Options(5), backend), 0);
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.damaged"));
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 1u);
}

}  // namespace
