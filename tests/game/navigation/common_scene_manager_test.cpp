// The common layer's scene changer by name: the names it keeps, and requests it must refuse.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/navigation/common_scene_manager.h"
#include "tests/game/navigation/navigation_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using Common = VantleCommon::SceneManager;

class CommonSceneManagerTest : public NavigationTest {
protected:
    // The base set-up has to come first: it loads Splash and gets the scene loader ready. The
    // manager is then fetched inside that world and given a frame before a test uses it.
    void SetUp() override {
        NavigationTest::SetUp();
        manager = Common::INSTANCE();
        Frames(1);
    }
    // Also requires that no change is in progress, so call it only after Settle() has let the
    // transition end.
    void ExpectNames(const std::string& old, const std::string& current) const {
        EXPECT_EQ(manager->oldScene, old);
        EXPECT_EQ(manager->currentScene, current);
        EXPECT_FALSE(manager->isChangeScene);
    }

    Common* manager = nullptr;
};

TEST_F(CommonSceneManagerTest, ChangesBackAndReloadsByName) {
    manager->ChangeScene("Meadow");
    EXPECT_TRUE(manager->isChangeScene);
    Settle();
    ExpectNames("Splash", "Meadow");
    manager->ChangeScene("Garden");
    Settle();
    // Back loads the old name and swaps the pair: Meadow, Garden becomes Garden, Meadow. The
    // reload after it loads the current name and leaves the old one alone, so the pair stays, yet
    // sceneChanges gains a second Meadow.
    manager->BackScene();
    Settle();
    ExpectNames("Garden", "Meadow");
    manager->ReloadScene();
    Settle();
    ExpectNames("Garden", "Meadow");
    EXPECT_EQ(sceneChanges, (std::vector<std::string>{"Meadow", "Garden", "Meadow", "Meadow"}));
    EXPECT_EQ(Common::INSTANCE(), manager) << "it survives the changes";
}

TEST_F(CommonSceneManagerTest, BackFromTheFirstChangeGoesToTheSplash) {
    manager->ReloadScene();  // Splash, Splash: back has nowhere else to go
    Settle();
    manager->BackScene();
    Settle();
    ExpectNames("Splash", "Splash");
    EXPECT_EQ(activeScene(), "Splash");
}

// Requests that must not move the player: one log line, the names as they were, and the next
// change works.
TEST_F(CommonSceneManagerTest, RefusedRequestsLogOnceAndLeaveThePlayerAndNamesAlone) {
    // Three ways to fail: Sketch has a file but is not in the build list, Nowhere is not in the
    // list either, and Lost is listed without a file.
    for (const char* scene : {"Sketch", "Nowhere", "Lost"}) {
        SCOPED_TRACE(scene);
        testing_support::LogCapture log;
        manager->ChangeScene(scene);
        Settle();
        EXPECT_EQ(log.lines().size(), 1u);
        ExpectNames("Splash", "Splash");
        EXPECT_EQ(activeScene(), "Splash");
    }
    manager->ChangeScene("Garden");
    Settle();
    ExpectNames("Splash", "Garden");
}

TEST_F(CommonSceneManagerTest, RequestsDuringAChangeAreIgnored) {
    manager->ChangeScene("Meadow");
    testing_support::LogCapture log;
    // No frame runs between these calls, so the change must count as running as soon as
    // ChangeScene returns. The capture starts after it and sees just the refusals.
    manager->ChangeScene("Garden");
    manager->BackScene();
    manager->ReloadScene();
    EXPECT_EQ(log.At(engine::LogLevel::Warning).size(), 3u);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Meadow"});
    ExpectNames("Splash", "Meadow");
}

}  // namespace
}  // namespace game::fixtures
