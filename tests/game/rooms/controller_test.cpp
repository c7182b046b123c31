#include "tests/game/rooms/controller_test.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/v_data_block.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game::fixtures {

ControllerTest::ControllerTest(const char* scene) : RoomTest(scene) {
    VantleAdsSdk::SetManager(&ads);
}

ControllerTest::~ControllerTest() {
    VantleAdsSdk::SetManager(nullptr);
}

std::string ControllerTest::sceneName() const {
    const engine::Scene* scene = world.activeScene();
    return scene ? scene->name() : std::string();
}

void ControllerTest::Down(engine::Vec2 at, int finger) {
    input().PushPointerDown(finger, Screen(at));
    Frames(1);
}

void ControllerTest::MoveTo(engine::Vec2 at, int finger) {
    input().PushPointerMove(finger, Screen(at));
    Frames(1);
}

void ControllerTest::Up(engine::Vec2 at, int finger) {
    input().PushPointerUp(finger, Screen(at));
    Frames(1);
}

void ControllerTest::Tap(engine::Vec2 at, int frames) {
    Down(at);
    Frames(frames - 1);
    Up(at);
}

void ControllerTest::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Up(to);
}

void ControllerTest::Pan(float fromX, float toX) {
    constexpr float kTopRow = 100;
    constexpr int kSteps = 20;
    input().PushPointerDown(0, {fromX, kTopRow});
    Frames(1);
    for (int i = 1; i <= kSteps; ++i) {
        input().PushPointerMove(0,
                                {fromX + (toX - fromX) * static_cast<float>(i) / kSteps, kTopRow});
        Frames(1);
    }
    Frames(20);  // the camera catches up with the finger
    input().PushPointerUp(0, {toX, kTopRow});
    Frames(1);
}

void ControllerTest::ExpectRestsIn(const Item& resting, const Item& container, float y) {
    EXPECT_EQ(resting.itemContain(), &container) << resting.node().name();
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
    internal::LoadedBlocks::ForgetAll();
    const engine::SceneLoadResult loaded = world.System<engine::SceneManager>().LoadScene(scene);
    ASSERT_TRUE(loaded) << loaded.error;
    Frames(1);
}

}  // namespace game::fixtures
