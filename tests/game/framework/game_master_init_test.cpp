// The start-up hook: the frame-rate policy, its order against GameSingleton's own frame rate,
// and the stored vibration setting reaching the haptics switch.
#include "game/framework/game_master_init.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/haptics.h"
#include "game/framework/game_singleton.h"
#include "tests/game/framework/boot_fixture.h"

namespace game {
namespace {

using engine::Application;

class GameMasterInitTest : public fixtures::BootSceneTest {
protected:
    // The haptics switch and the pulse record are static. Both are reset here so that a test that
    // switched haptics off does not affect the next one.
    void TearDown() override {
        engine::Haptics::SetEnabled(true);
        engine::Haptics::ClearRecord();
        BootSceneTest::TearDown();
    }
};

struct PolicyCase {
    bool isMobile;
    int refreshRate;
    int targetFrameRate;
    int vSyncCount;
};

TEST_F(GameMasterInitTest, MobileScreensRunAtTheirRateUpToSixtyWithoutVerticalSync) {
    // Set before each case and expected back in the desktop rows, where the policy must not write
    // a frame rate.
    constexpr int kUntouched = -1;
    // For positive mobile rates the target is the smaller of the rate and 60: 30 stays 30, while
    // 90 and 120 become 60.
    const PolicyCase cases[] = {
        {true, 30, 30, 0},          {true, 60, 60, 0},
        {true, 120, 60, 0},         {true, 90, 60, 0},
        {true, 0, 60, 0},           {true, -5, 60, 0},  // unknown rate: 60, never 0 frames a second
        {false, 30, kUntouched, 1}, {false, 120, kUntouched, 1},
    };
    for (const PolicyCase& c : cases) {
        // Both values are process-wide, so each row starts from the same state; otherwise a result
        // left by the row before could hide a call that did nothing.
        Application::SetTargetFrameRate(kUntouched);
        Application::SetVSyncCount(1);
        GameMasterInit::ApplyFrameRatePolicy(c.isMobile, c.refreshRate);
        EXPECT_EQ(Application::targetFrameRate(), c.targetFrameRate)
            << (c.isMobile ? "mobile " : "desktop ") << c.refreshRate << " Hz";
        EXPECT_EQ(Application::vSyncCount(), c.vSyncCount)
            << (c.isMobile ? "mobile " : "desktop ") << c.refreshRate << " Hz";
    }
}

TEST_F(GameMasterInitTest, TheMobileCapOutlastsTheFirstScenesGameSingleton) {
    Application::SetTargetFrameRate(-1);
    // Hooks run after the first scene's components woke: GameSingleton has asked for 60 by then.
    scenes().AddStartupHook([](engine::World&) {
        // Checks the order first: the scene's GameSingleton has already set its own rate. Only
        // then does the policy lower it to 30, so 30 at the end means the hook had the last word.
        EXPECT_EQ(Application::targetFrameRate(), GameSingleton::kTargetFrameRate);
        GameMasterInit::ApplyFrameRatePolicy(true, 30);
    });
    ASSERT_TRUE(Load("BootSplash"));
    // Further frames give a component that sets the rate again in its updates the chance to show
    // itself.
    Frames(3);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Application::vSyncCount(), 0);
}

TEST_F(GameMasterInitTest, OnThisDesktopTheHookLeavesThePacingAlone) {
    // The expectations below hold on a desktop only, because Runtime1Initialize is given no
    // platform and has to find it out itself.
    ASSERT_FALSE(Application::isMobilePlatform());
    Application::SetTargetFrameRate(-1);
    Application::SetVSyncCount(1);
    GameMasterInit::Runtime1Initialize();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 1);
}

TEST_F(GameMasterInitTest, TheFirstSceneSwitchesHapticsToTheStoredSettingWhichIsOnByDefault) {
    // Starts from off, the opposite of the default, so reading "on" after the load proves that the
    // hook wrote the setting.
    engine::Haptics::SetEnabled(false);
    ASSERT_TRUE(Load("BootNext"));
    EXPECT_TRUE(engine::Haptics::enabled());

    // A later scene does not run the hook again.
    engine::Haptics::SetEnabled(false);
    // Haptics are off again before this load, so a second run of the hook would switch them back
    // on and be noticed.
    ASSERT_TRUE(Load("BootSplash"));
    EXPECT_FALSE(engine::Haptics::enabled());
}

TEST_F(GameMasterInitTest, TheVibrationSettingSwitchesPulsesOffAndOn) {
    engine::Haptics::ClearRecord();
    GameMasterInit::SettingsVibrationValue_EventValueChanged(false);
    engine::Haptics::Short();
    // A pulse asked for while haptics are off is not recorded.
    EXPECT_EQ(engine::Haptics::pulseCount(), 0);

    GameMasterInit::SettingsVibrationValue_EventValueChanged(true);
    engine::Haptics::Medium();
    // Only Medium counts. The earlier Short was dropped, not held back until haptics came on
    // again.
    EXPECT_EQ(engine::Haptics::pulseCount(), 1);
    EXPECT_EQ(engine::Haptics::lastPulse(), engine::HapticPulse::Medium);
}

}  // namespace
}  // namespace game
