// The character selection bar below the room: opening it lowers the camera onto it in a quarter
// second and the bar rides along with the camera; closing it raises the camera again and leaves
// the bar where it is.
#include "game/framework/static_bus.h"
#include "tests/game/rooms/controller_test.h"

namespace game::fixtures {
namespace {

class SelectionBarTest : public ControllerTest {
protected:
    [[nodiscard]] float cameraY() const { return camera().transform().position().y; }
    [[nodiscard]] engine::Node& bar() const {
        engine::Node* found = world.FindNode("SelectionBar");
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(SelectionBarTest, OpeningLowersTheCameraOntoTheBarAndClosingRaisesItAgain) {
    Pan(900, 600);  // away from the middle, so the bar has to come to the camera
    const float x = cameraX();
    ASSERT_GT(x, 1);

    StaticBus<EventCharacterTabSelection>::Post({});
    EXPECT_TRUE(controller().selectTabChar());
    EXPECT_NEAR(bar().transform().position().x, x, 1e-4f);
    Seconds(0.125f);
    EXPECT_NEAR(cameraY(), -1.5f, 0.15f);  // linear
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(cameraY(), -3);
    EXPECT_TRUE(bar().IsChildOf(camera().node()));

    // With the bar open, the camera still pans sideways and the bar goes with it.
    Pan(600, 900);
    EXPECT_NEAR(bar().transform().position().x, cameraX(), 1e-3f);

    StaticBus<EventCharacterTabSelectionEnd>::Post();
    EXPECT_FALSE(controller().selectTabChar());
    EXPECT_EQ(bar().transform().parent(), nullptr);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(cameraY(), 0);
}

TEST_F(SelectionBarTest, AReopeningHalfWayKillsTheRunningCameraMove) {
    StaticBus<EventCharacterTabSelection>::Post({});
    Seconds(0.125f);
    StaticBus<EventCharacterTabSelectionEnd>::Post();
    Seconds(0.05f);
    StaticBus<EventCharacterTabSelection>::Post({});
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(cameraY(), -3);  // the closing move did not fight the new opening
    EXPECT_TRUE(bar().IsChildOf(camera().node()));
}

}  // namespace
}  // namespace game::fixtures
