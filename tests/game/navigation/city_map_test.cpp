// The city map through the engine's input: the title screen, a building's zoom and room, buttons
// lying over buildings, taps that come too many or too late, and rooms that cannot open.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/navigation/home.h"
#include "game/navigation/map_controller.h"
#include "game/navigation/place.h"
#include "game/navigation/place_selection.h"
#include "game/persistence/data_master_init.h"
#include "game/persistence/data_room.h"
#include "tests/game/navigation/city_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

// Serves any case struct with a field called what. GoogleTest builds test names from it, so the
// texts must be unique within a suite and hold only letters, digits and underscores.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.what;
}

class CityMapTest : public CityTest {
protected:
    // Brings each test to the open map with its input on. The wait after Play is needed because
    // the map gets the input a moment later, not on the tap itself. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        Open("City");
        ASSERT_TRUE(Find<Home>().isShown()) << "the title screen lies over the map at first";
        EXPECT_FALSE(map().control());
        Tap(kPlay);
        Seconds(0.2f);
        ASSERT_TRUE(map().control()) << "Play hands the input to the map";
        ASSERT_TRUE(cityRoot().activeSelf());
    }

    // These accessors look their object up on each call, so no reference is held across a change
    // of scene. They dereference what they find and are meant for use while the city is loaded.
    [[nodiscard]] MapController& map() const { return Find<MapController>(); }
    [[nodiscard]] engine::Camera& camera() const { return *map().camera(); }
    [[nodiscard]] engine::Node& cityRoot() const { return *world.FindNode("Canvas")->Find("City"); }
    [[nodiscard]] engine::Node& cover() const { return *world.FindNode("Canvas")->Find("Fade"); }
    [[nodiscard]] Place& place(const std::string& name) const {
        return *Node(name).GetComponent<Place>();
    }
};

TEST_F(CityMapTest, ATappedBuildingZoomsInUnderTheCoverThenOpensItsRoomOnce) {
    Tap(kHouse);
    EXPECT_TRUE(map().joining());
    EXPECT_FALSE(map().control());
    EXPECT_FALSE(cityRoot().activeSelf());
    // The visit is recorded at the tap, before the room has opened.
    EXPECT_TRUE(DataMasterInit::GetPlace(MapType::House));

    Seconds(0.5f);
    EXPECT_EQ(activeScene(), "City");
    // The size goes from 5 to 1, so halfway is (5 + 1) / 2 = 3. The tolerance leaves room for the
    // length of a frame.
    EXPECT_NEAR(camera().orthographicSize(), 3, 0.15f) << "halfway from 5 to 1";
    EXPECT_NEAR(camera().transform().position().x, -3, 0.15f);
    Seconds(0.4f);
    ASSERT_TRUE(cover().activeSelf());
    EXPECT_GT(cover().GetComponent<engine::Image>()->alpha(), 0.9f) << "nearly full as it arrives";

    Settle();
    // Comparing the whole list also catches a room that opens twice.
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
}

// Each building opens its room; the house and the mall the room used last in them.
struct PlaceCase {
    // Both last rooms are set in every case, though only one of them matters. A mix-up would show
    // at once: the first house case would open Market instead of House.
    const char* what;
    engine::Vec2 at;
    const char* lastHouseRoom;
    const char* lastMallRoom;
    const char* room;
};

class PlaceRooms : public CityMapTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceRooms, OpenTheRoomOfThePlace) {
    // Stored before the tap, because the place picks its room from these values.
    DataRoom::roomCurrentHouse().SetValue(GetParam().lastHouseRoom);
    DataRoom::roomCurrentMall().SetValue(GetParam().lastMallRoom);
    Tap(GetParam().at);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{GetParam().room});
}

INSTANTIATE_TEST_SUITE_P(
    City, PlaceRooms,
    ::testing::Values(
        PlaceCase{"House", CityTest::kHouse, "House", "Market", "House"},
        PlaceCase{"HouseLastUpstairs", CityTest::kHouse, "Bedroom", "Market", "Bedroom"},
        PlaceCase{"Mall", CityTest::kMall, "House", "Market", "Market"},
        PlaceCase{"MallLastUpstairs", CityTest::kMall, "House", "TechRoom", "TechRoom"}),
    CaseName<PlaceCase>);

// A tap on a city button that lies over a building is the button's alone: back shows the title
// over the map, add-character leaves for the dress scene.
struct ButtonCase {
    const char* what;
    engine::Vec2 at;
    // Empty when the button stays within the city; the test then goes on to check that the map was
    // left alone.
    std::vector<std::string> sceneChanges;
};

class ButtonsOverBuildings : public CityMapTest,
                             public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonsOverBuildings, NeverEnterTheBuildingBelow) {
    Tap(GetParam().at);
    Settle();
    EXPECT_EQ(sceneChanges, GetParam().sceneChanges);
    // The checks below need the city's own objects, and after a scene change the city has been
    // left.
    if (!sceneChanges.empty()) return;
    EXPECT_FALSE(map().joining());
    EXPECT_EQ(camera().orthographicSize(), 5);
    EXPECT_TRUE(Find<Home>().isShown());
}

INSTANTIATE_TEST_SUITE_P(
    City, ButtonsOverBuildings,
    ::testing::Values(ButtonCase{"BackOverTheHouse", CityTest::kBackButton, {}},
                      ButtonCase{"AddCharacterOverTheMall", CityTest::kAddButton, {"Dress"}}),
    CaseName<ButtonCase>);

TEST_F(CityMapTest, ATouchThatBeganOnAButtonAndSlidOffNeverEntersTheBuilding) {
    input().PushPointerDown(0, kBackButton);
    Frames(1);
    // Slides up 9 pixels a frame from the button to the house, so the finger is over the building
    // well before it lifts. The last step may stop just short of the house; the release below is
    // exactly on it.
    for (float y = kBackButton.y; y <= kHouse.y; y += 9) {
        input().PushPointerMove(0, {kHouse.x, y});
        Frames(1);
    }
    input().PushPointerUp(0, kHouse);
    Frames(1);
    Settle();
    // An ASSERT, since the next lines look up objects of the city and need it still loaded.
    ASSERT_TRUE(sceneChanges.empty());
    EXPECT_FALSE(map().joining());
    EXPECT_FALSE(Find<Home>().isShown()) << "no click either: the finger left the button";
}

TEST_F(CityMapTest, TheTitleScreenTakesTheMapsTapsUntilPlay) {
    // Calls the handler directly, so the test depends only on what the title screen does
    // afterwards and not on the button being hit.
    Find<PlaceSelection>().ButtonBack_OnClick();
    Frames(1);
    ASSERT_TRUE(Find<Home>().isShown());
    Tap(kBarber);
    Tap(kMall);
    Settle();
    EXPECT_FALSE(map().joining());
    EXPECT_TRUE(sceneChanges.empty());
}

TEST_F(CityMapTest, TwoBuildingsTappedInOneFrameOpenOnlyTheFirstFingersOne) {
    input().PushPointerDown(0, kHouse);
    // Both fingers go down in one frame and lift in one frame, so the second tap arrives before
    // any later frame could have switched the input off.
    input().PushPointerDown(1, kMall);
    Frames(1);
    input().PushPointerUp(0, kHouse);
    input().PushPointerUp(1, kMall);
    Frames(1);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
}

TEST_F(CityMapTest, ASecondBuildingDuringTheZoomIsIgnoredEvenWithTheInputBack) {
    Tap(kHouse);
    Seconds(0.3f);
    // Input handed back by a late call (Play's delayed one) must not start a second zoom.
    map().SetControl(true);
    Tap(kMall);
    // Tries the second way in as well: a direct call skips the input, so JoinPlace itself has to
    // refuse while a zoom is running.
    map().JoinPlace(place("Mall"));
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
    // The refused building must not be recorded as visited either.
    EXPECT_FALSE(DataMasterInit::GetPlace(MapType::Mall));
}

TEST_F(CityMapTest, BackDuringTheZoomIsIgnored) {
    Tap(kHouse);
    Seconds(0.3f);
    // Called directly in mid-zoom, so the handler itself must turn it down; input being off would
    // not be enough.
    Find<PlaceSelection>().ButtonBack_OnClick();
    EXPECT_FALSE(Find<Home>().isShown());
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
}

TEST_F(CityMapTest, APlaceWithoutItsRoomSquashesAndTheMapStaysReady) {
    Tap(kBarber);
    Settle();
    EXPECT_FALSE(map().joining());
    EXPECT_TRUE(map().control());
    EXPECT_TRUE(cityRoot().activeSelf());
    // Compared exactly, since no zoom may have started. The test of a failed load allows for
    // rounding, because there the camera goes in and comes back out.
    EXPECT_EQ(camera().orthographicSize(), 5);
    EXPECT_FALSE(DataMasterInit::GetPlace(MapType::Barber)) << "never entered";
    // A normal visit afterwards shows that the refused tap left nothing blocking the map.
    Tap(kHouse);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
}

TEST_F(CityMapTest, ARoomThatFailsToLoadZoomsBackOutWithNothingLeftOver) {
    // The tap points are places on the screen, so moving the camera changes which building lies
    // under them.
    camera().transform().SetPosition({6, 0, -10});
    {
        // Takes in the messages of the failed load. The block ends the capture before the visit
        // that should succeed.
        testing_support::LogCapture log;
        Tap(kBarber);  // the play room, now in sight
        Settle();
    }
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_FALSE(map().joining());
    EXPECT_TRUE(map().control());
    EXPECT_TRUE(cityRoot().activeSelf());
    EXPECT_FALSE(cover().activeSelf());
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera().transform().position().x, 6);
    Tap(kHouse);  // where the mall shows with the camera at x 6
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Market"});
}

TEST_F(CityMapTest, PanningStopsAtTheStripsEndsAndAQuickSwipeOpensNothing) {
    input().PushPointerDown(0, {1200, 600});
    Frames(1);
    // Drags left by 40 pixels a frame over 1200 pixels, which is meant to push the camera past the
    // end of the strip; it has to stop at x 6.
    for (int x = 1200; x >= 0; x -= 40) {
        input().PushPointerMove(0, {static_cast<float>(x), 600});
        Frames(1);
    }
    input().PushPointerUp(0, {0, 600});
    // Leaves time for any movement, or a wrongly opened building, to show after the release.
    Frames(30);
    EXPECT_FLOAT_EQ(camera().transform().position().x, 6);
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_FALSE(map().joining());
}

TEST_F(CityMapTest, ASlowDragThatEndsOnABuildingStillOpensIt) {
    input().PushPointerDown(0, {kHouse.x + 40, kHouse.y});
    Frames(1);
    // Creeps 5 pixels a frame over 40 pixels in all, unlike the swipe above, so the release still
    // counts as a tap on the house.
    for (int dx = 35; dx >= 0; dx -= 5) {
        input().PushPointerMove(0, {kHouse.x + static_cast<float>(dx), kHouse.y});
        Frames(1);
    }
    input().PushPointerUp(0, kHouse);
    Frames(1);
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"House"});
}

}  // namespace
}  // namespace game::fixtures
