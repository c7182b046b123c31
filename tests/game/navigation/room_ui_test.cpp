// The room interface in the fixture's house: the loading bar and banner as the room opens, the
// door cover on EventLoadingShow and EventLoadingHide, and leaving the room exactly once whatever
// else is changing it.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/navigation/loading_room.h"
#include "game/navigation/room_ui.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "tests/game/navigation/city_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

class RoomUITest : public CityTest {
protected:
    void SetUp() override { Open("House"); }

    [[nodiscard]] RoomUI& ui() const { return Find<RoomUI>(); }
    [[nodiscard]] engine::Image& cover() const { return *ui().imgFade(); }
    [[nodiscard]] LoadingRoom& loading() const { return *ui().loading(); }
    [[nodiscard]] Controller& room() const { return Find<Controller>(); }
};

TEST_F(RoomUITest, TheRoomOpensWithItsBannerAndAFillingBarOutOfTheCover) {
    ASSERT_NE(ui().roomCurrent(), nullptr);
    EXPECT_EQ(ui().roomCurrent()->name(), "House");
    EXPECT_TRUE(ui().roomCurrent()->activeSelf());
    EXPECT_FALSE(Node("RoomUI").Find("Loading/Banners/Market")->activeSelf());
    ASSERT_TRUE(loading().node().activeSelf());
    const engine::Color banner = ui().roomCurrent()->GetComponent<engine::Image>()->color();
    EXPECT_EQ(loading().node().Find("Text")->GetComponent<engine::Text>()->color(), banner);
    EXPECT_EQ(loading().node().Find("Text")->GetComponent<engine::Text>()->text(), "Loading...");
    EXPECT_FALSE(cover().raycastTarget()) << "the arrival fade takes no taps";

    Seconds(0.5f);
    EXPECT_GT(loading().fillAmount(), 0);
    EXPECT_LT(loading().fillAmount(), 1);
    EXPECT_FALSE(cover().node().activeSelf()) << "the arrival fade is over";
    Seconds(0.8f);
    EXPECT_FALSE(loading().node().activeSelf()) << "full, then gone";
}

TEST_F(RoomUITest, TheDoorCoverFadesInBlocksTapsAndGoesWhenTheChangeIsCalledOff) {
    Seconds(1.5f);
    StaticBus<EventLoadingShow>::Post();
    ASSERT_TRUE(cover().node().activeSelf());
    EXPECT_EQ(cover().alpha(), 0);
    Seconds(0.25f);
    EXPECT_NEAR(cover().alpha(), 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_EQ(cover().alpha(), 1);
    EXPECT_EQ(loading().fillAmount(), 0) << "the bar starts again";

    Tap(kRoomBack);
    Frames(3);
    EXPECT_FALSE(ui().leaving()) << "the cover is in front of the back button";

    StaticBus<EventLoadingHide>::Post();
    Seconds(0.4f);
    EXPECT_FALSE(cover().node().activeSelf()) << "nothing left half-faded";
    Tap(kRoomBack);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"City"});
}

// However the door and the back button meet, the room changes once, to the first one asked.
struct LeaveCase {
    const char* what;
    std::vector<engine::Vec2> taps;  // one a frame
    const char* room;
};

class LeavingOnce : public RoomUITest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingOnce, ChangesTheRoomOnce) {
    Seconds(1.5f);
    // A scene builds a node a frame, so the next room is still loading when the second tap comes.
    scenes().SetNodesPerFrame(1);
    for (engine::Vec2 at : GetParam().taps)
        Tap(at);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{GetParam().room});
}

INSTANTIATE_TEST_SUITE_P(
    Room, LeavingOnce,
    ::testing::Values(
        LeaveCase{"BackDuringTheDoorsLoad", {CityTest::kRoomDoor, CityTest::kRoomBack}, "Bedroom"},
        LeaveCase{"DoorDuringTheBackFade", {CityTest::kRoomBack, CityTest::kRoomDoor}, "City"},
        LeaveCase{"BackTwice", {CityTest::kRoomBack, CityTest::kRoomBack}, "City"}),
    [](const ::testing::TestParamInfo<LeaveCase>& c) { return std::string(c.param.what); });

TEST_F(RoomUITest, ALeaveThatCannotHappenGivesTheRoomItsTouchesBack) {
    Seconds(1.5f);
    {
        testing_support::LogCapture log;
        EXPECT_TRUE(ui().LeaveRoom(5));  // the barber shop: no scene file
        EXPECT_FALSE(room().control());
        Settle();
    }
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_FALSE(ui().leaving());
    EXPECT_TRUE(room().control());
    Tap(kRoomBack);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"City"});
}

}  // namespace
}  // namespace game::fixtures
