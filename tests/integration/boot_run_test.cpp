// Runs the real executable from its first scene, as a player starts it: the splash waits its
// three seconds of game time and hands over to the city (build index 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/runner/app_runner.h"
#include "engine/backend/headless_backend.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::LogLevel;
using playtown::CommandLine;

class BootRunTest : public ::testing::Test {
protected:
    // The game as started with no scene named: from build index 0.
    CommandLine Options(int64_t frames) {
        CommandLine o;
        o.headless = true;
        o.frames = frames;
        o.seed = 1;
        o.dataDir = data.path().string();
        return o;
    }
    // The last frame drew this sprite.
    [[nodiscard]] bool Drew(const std::string& sprite) const {
        const auto& items = backend.lastDrawList();
        return std::any_of(items.begin(), items.end(),
                           [&](const engine::DrawItem& item) { return item.sprite == sprite; });
    }
    [[nodiscard]] bool Logged(const std::string& text) const {
        const auto& lines = log.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text.find(text) != std::string::npos; });
    }

    testing_support::TempDataDirectory data;
    testing_support::LogCapture log;
    engine::HeadlessBackend backend;  // 60 frames a second
};

TEST_F(BootRunTest, TheSplashStaysForItsWait) {
    ASSERT_EQ(playtown::RunApp(Options(150), backend), 0);  // 2.5 s
    EXPECT_TRUE(Logged("playtown: scene Splash loaded"));
    EXPECT_FALSE(Logged("splash: scene City (build index 1) loaded"));
    EXPECT_TRUE(Drew("splash/logo"));
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
}

TEST_F(BootRunTest, AfterItTheCityIsTheActiveScene) {
    ASSERT_EQ(playtown::RunApp(Options(300), backend), 0);  // 5 s
    EXPECT_TRUE(Logged("playtown: scene Splash loaded"));
    EXPECT_TRUE(Logged("splash: scene City (build index 1) loaded"));
    EXPECT_TRUE(Logged("playtown: quit after 300 frames"));
    EXPECT_TRUE(Drew("city/house"));  // the street lies behind the title screen
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    EXPECT_TRUE(log.At(LogLevel::Warning).empty());
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("Loading"), std::string::npos);
}

}  // namespace
