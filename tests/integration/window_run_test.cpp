// The executable's window path: refused without a display, and the demo scene drawn through the
// SDL backend into a screenshot.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/runner/app_runner.h"
#include "tests/engine/backend/sdl_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

using playtown::CommandLine;

// Unsets environment variables while it lives, then puts them back.
class UnsetEnvironment {
public:
    explicit UnsetEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = ::getenv(name);
            _saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
    }
    UnsetEnvironment(const UnsetEnvironment&) = delete;
    ~UnsetEnvironment() {
        for (const auto& [name, value] : _saved)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

CommandLine DemoOptions(const testing_support::TempDataDirectory& data) {
    CommandLine o;
    o.scene = "Demo";
    o.frames = 3;
    o.seed = 1;
    o.dataDir = data.path().string();
    return o;
}

TEST(WindowRunTest, WithoutADisplayTheGameSaysSoAndAnswersTwo) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "SDL video is already up in this process: it has its display";
    testing_support::TempDataDirectory data;
    testing_support::LogCapture log;
    const UnsetEnvironment noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    EXPECT_EQ(playtown::RunApp(DemoOptions(data)), 2);
    const auto errors = log.At(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "no display: run under a display or pass --headless");
}

TEST(WindowRunTest, DemoSceneIsDrawnIntoTheScreenshot) {
    backend_test::KeepGlDriverLoaded();
    testing_support::TempDataDirectory data;
    testing_support::LogCapture log;
    CommandLine o = DemoOptions(data);
    o.frames = -1;  // a screenshot run ends with its picture
    o.screenshot = (data / "demo.png").string();
    // The first frame: the window backend steps real time, which a busy machine stretches.
    o.atFrame = 1;
    ASSERT_EQ(playtown::RunApp(o), 0);
    EXPECT_EQ(log.lines().back().text, "playtown: quit after 1 frames");
    const backend_test::Picture picture(o.screenshot);
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    // The ball rests at world (0, -2.6): screen (640, 547); its coral body shows there.
    EXPECT_PRED3(backend_test::Near, picture.At(640, 547), (backend_test::Rgb{255, 111, 97}), 40);
}

}  // namespace
