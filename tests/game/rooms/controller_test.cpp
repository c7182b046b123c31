/*
 * Runs rooms with fake ads and supplies the steps the controller tests share. The constructor
 * hands the ads SDK a pointer to the fixture's own FakeAds and changes the global config; the
 * destructor undoes both. LeaveRoom followed by Relaunch shows what reached the files.
 */
#include "tests/game/rooms/controller_test.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/v_data_block.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game::fixtures {

ControllerTest::ControllerTest(const char* scene) : RoomTest(scene) {
    VantleAdsSdk::SetManager(&ads);
    // No pacing: every interstitial the room asks for is shown.
    RemoteConfig::CONFIG.adsConfig.listTimeStartToShowInterstitial = {-1};
    RemoteConfig::CONFIG.adsConfig.listTimeBetweenShowInterstitial = {0};
}

ControllerTest::~ControllerTest() {
    // `ads` is a member of this fixture, so the SDK must let go of it before it is destroyed.
    VantleAdsSdk::SetManager(nullptr);
    RemoteConfig::CONFIG = {};
}

std::string ControllerTest::sceneName() const {
    const engine::Scene* scene = world.activeScene();
    return scene ? scene->name() : std::string();
}

void ControllerTest::ExpectRestsIn(const Item& resting, const Item& container, float y) {
    EXPECT_EQ(resting.itemContain(), &container) << resting.node().name();
    // A count of 1 excludes both a missing entry and a duplicate.
    EXPECT_EQ(std::count_if(container.itemPutOns.begin(), container.itemPutOns.end(),
                            [&resting](const engine::Ref<Item>& r) { return r.get() == &resting; }),
              1)
        << resting.node().name();
    EXPECT_TRUE(resting.node().IsChildOf(container.node())) << resting.node().name();
    EXPECT_NEAR(resting.transform().position().y, y, 1e-3f) << resting.node().name();
}

void ControllerTest::LeaveRoom() {
    controller().GotoRoomChange();
    Frames(5);  // the next scene loads in the background
}

void ControllerTest::Relaunch(const char* scene) {
    // Must come before LoadScene, or the room would restore from blocks still in memory.
    internal::LoadedBlocks::ForgetAll();
    const engine::SceneLoadResult loaded = world.System<engine::SceneManager>().LoadScene(scene);
    ASSERT_TRUE(loaded) << loaded.error;
    Frames(1);
}

}  // namespace game::fixtures
