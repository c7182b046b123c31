// The splash: waits its designer-set time of game time, then hands over to build index 1 once.
#include "game/framework/splash_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/game/framework/boot_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;

// Adds a record of the scenes loaded, in order, to the boot fixture.
class SplashSceneTest : public fixtures::BootSceneTest {
protected:
    void SetUp() override {
        BootSceneTest::SetUp();
        // Added before the test loads anything, so the splash scene itself is the first entry.
        world.onSceneLoaded.Add([this](const engine::SceneInfo& s) { loaded.push_back(s.name); });
    }
    // Looked up on each call and null once the splash scene is replaced, so a pointer from it must
    // not be kept across the handover.
    SplashScene* splash() const { return world.FindComponent<SplashScene>(); }

    std::vector<std::string> loaded;
};

TEST_F(SplashSceneTest, HandsOverToBuildIndexOneOnceItsWaitHasPassed) {
    ASSERT_TRUE(Load("BootSplash"));
    ASSERT_FLOAT_EQ(splash()->timeLoading, 2.0f);
    Frames();
    // The SDK start is marked done on the first frame; the wait is not over yet.
    EXPECT_TRUE(splash()->initComplete());
    EXPECT_FALSE(splash()->loadingComplete());

    // Stays under the 2 second wait even with the frame already run; the 0.5 below brings it to
    // about 2.3 and past the end.
    Seconds(1.8f);
    EXPECT_EQ(scenes().activeSceneName(), "BootSplash");
    Seconds(0.5f);
    EXPECT_EQ(scenes().activeSceneName(), "BootNext");
    EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
    EXPECT_EQ(splash(), nullptr);  // replaced, not added to

    // Long enough for further waits to pass, so a second handover would add a third name.
    Seconds(5);
    EXPECT_THAT(loaded, testing::ElementsAre("BootSplash", "BootNext"));
}

TEST_F(SplashSceneTest, WaitsInGameTimeSoAPauseHoldsTheSplash) {
    ASSERT_TRUE(Load("BootSplash"));
    // Game time stands still at scale 0, so ten seconds of frames use up none of the wait.
    world.time().timeScale = 0;
    Seconds(10);
    EXPECT_EQ(scenes().activeSceneName(), "BootSplash");
    EXPECT_TRUE(splash()->initComplete());

    world.time().timeScale = 1;
    // The whole 2 seconds are still to be waited, and 2.5 covers them.
    Seconds(2.5f);
    EXPECT_EQ(scenes().activeSceneName(), "BootNext");
}

TEST_F(SplashSceneTest, WaitsThreeSecondsUnlessTheDesignerSetsAnother) {
    ASSERT_TRUE(Load("BootSplashDefault"));
    EXPECT_FLOAT_EQ(splash()->timeLoading, 3.0f);
    // 2.8 is short of the default 3, and 0.5 more gives 3.3.
    Seconds(2.8f);
    EXPECT_EQ(scenes().activeSceneName(), "BootSplashDefault");
    Seconds(0.5f);
    EXPECT_EQ(scenes().activeSceneName(), "BootNext");
}

TEST_F(SplashSceneTest, ANegativeWaitIsAContentError) {
    // Calls the scene manager directly, because the error text is needed and must name both the
    // file and the field.
    const engine::SceneLoadResult result = scenes().LoadScene("BootSplashNegative");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error, HasSubstr("BootSplashNegative.json"));
    EXPECT_THAT(result.error, HasSubstr("timeLoading"));
}

}  // namespace
}  // namespace game
