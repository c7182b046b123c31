// The room controller's touches, through the engine's input system: taps, pick-ups and drops,
// the camera's dead zone and bounds, sideways items, doors, the stairs lock, music and the press
// rules of each kind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_room.h"
#include "game/persistence/unlock_blocks.h"
#include "tests/game/rooms/controller_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// ---- Taps, pick-ups and drops ------------------------------------------------------------------

TEST_F(ControllerTest, ATapPicksAnItemUpAndPutsItBack) {
    Item& cup = item("Cup");
    (void)Played();
    Tap({-4.5f, -1.3f});
    Settle();
    // After the release nothing is held, yet itemSelect() still names the item picked last.
    EXPECT_FALSE(controller().selectItem());
    EXPECT_EQ(controller().itemSelect(), &cup);
    ExpectRestsIn(cup, item("Table"), -1.5f);
    // Played() hands over the sounds since its previous call, so the discarded call at the top
    // keeps earlier sounds out of this check.
    EXPECT_THAT(Played(), Contains("pickup"));
}

TEST_F(ControllerTest, AnItemDraggedAndLetGoLandsWhereItWasLetGo) {
    Item& cup = item("Cup");
    Down({-4.5f, -1.3f});
    EXPECT_TRUE(controller().selectItem());
    EXPECT_EQ(cup.node().parent(), nullptr) << "held by the finger, out of its container";
    const auto& table = item("Table").itemPutOns;
    // Leaving the parent node is not enough: an entry left in the table's list would make the cup
    // count as resting there while it is held.
    EXPECT_EQ(std::count(table.begin(), table.end(), engine::Ref<Item>(&cup)), 0);
    // Twenty steps from (-4.5, -1.3) to (3.6, 2.2), the point above the shelf; step 10, for
    // example, is at (-0.45, 0.45).
    for (int i = 1; i <= 20; ++i)
        MoveTo(engine::Vec2{-4.5f, -1.3f} + engine::Vec2{8.1f, 3.5f} * (i / 20.0f));
    Frames(20);  // the item catches up with the finger
    Up({3.6f, 2.2f});
    Settle();
    ExpectRestsIn(cup, item("Shelf"), 1);
    EXPECT_FALSE(controller().selectItem());
}

TEST_F(ControllerTest, FastTapsASecondFingerAndATouchTakenAwayLeaveNothingHeldOrFloating) {
    Item& cup = item("Cup");
    // There is no settling between the taps, so a press can come while the cup is still on its way
    // back.
    for (int i = 0; i < 6; ++i)
        Tap({-4.5f, -1.3f});
    Settle();
    ExpectRestsIn(cup, item("Table"), -1.5f);

    // A second finger neither moves the item nor lets it go.
    Down({-4.5f, -1.3f});
    // Finger 1 goes down, moves and lifts while finger 0 holds the cup, so each stage has a chance
    // to disturb it.
    Down({6, 4}, 1);
    MoveTo({8, 4}, 1);
    Up({8, 4}, 1);
    EXPECT_TRUE(controller().selectItem());
    EXPECT_NEAR(cup.transform().position().x, -4.5f, 0.01f);
    // The system takes the touch away (the finger left the window): the item drops.
    MoveTo({-8, 2});
    Frames(20);
    // No Up is sent, so the cancel alone has to release the cup. At x -8 it is clear of the table
    // and lands on the floor.
    input().PushPointerCancel(0);
    Frames(1);
    Settle();
    EXPECT_FALSE(controller().selectItem());
    ExpectRestsIn(cup, item("Floor"), kFloorY);
}

// ---- The camera ---------------------------------------------------------------------------------

TEST_F(ControllerTest, ADraggedItemPushesTheCameraOnlyPastItsDeadZone) {
    // The toy is picked 9 units left of the camera's centre: the dead zone is 9.
    camera().transform().SetPosition({-0.5f, 0, -10});
    Item& toy = item("Toy");
    // The finger holds a world point while the camera moves under it.
    auto hold = [this](engine::Vec2 at) {
        // Repeats one point for 30 frames, which gives the item and the camera time to come to
        // rest before they are checked.
        for (int i = 0; i < 30; ++i)
            MoveTo(at);
    };
    Down({-9.5f, -2.8f});
    // With the camera at -0.5 the finger is now 8 units from the centre, so nothing is pushed.
    hold({-8.5f, -2.8f});
    EXPECT_NEAR(cameraX(), -0.5f, 1e-4f) << "within the dead zone";
    // Now 10.5 units from the centre, so the camera follows until the distance is 9 again: -11 + 9
    // = -2.
    hold({-11, -2.8f});
    EXPECT_NEAR(toy.transform().position().x, -11, 0.01f);
    EXPECT_NEAR(cameraX(), -2, 0.01f) << "keeps its distance of 9";
    Up({-11, -2.8f});
    Settle();
}

TEST_F(ControllerTest, TheCameraStaysWithinItsBoundsAndStillWhileBlocked) {
    // Sliding left moves the camera right. From 0 it has 10 units to go, and the repeated pans
    // would carry it past the bound if nothing stopped it.
    for (int i = 0; i < 3; ++i)
        Pan(1200, 100);
    EXPECT_NEAR(cameraX(), 10, 1e-3f);
    // Twice as many pans as before, because the way from 10 to -10 is twice as long.
    for (int i = 0; i < 6; ++i)
        Pan(100, 1200);
    EXPECT_NEAR(cameraX(), -10, 1e-3f);

    controller().IsBlockCamera = true;
    // From the left bound this pan leads back into the room, so only the block can keep the camera
    // still.
    Pan(1200, 100);
    EXPECT_NEAR(cameraX(), -10, 1e-4f);
    // A dragged item does not push it either.
    camera().transform().SetPosition({0, 0, -10});
    // The toy is picked 9.5 units from the centre and dragged to 10.5, which would push a camera
    // that is not blocked.
    Drag({-9.5f, -2.8f}, {-10.5f, -2.8f}, 30);
    Frames(20);
    EXPECT_NEAR(cameraX(), 0, 1e-4f);
}

TEST_F(ControllerTest, ASidewaysItemMovesOnlyBetweenItsBoundsAndStaysWhereLetGo) {
    Item& curtain = item("Curtain");
    // The finger ends well outside the curtain's range and higher up: x stops at the bound of 1,
    // and y stays at -1 because only x follows.
    Drag({0, -0.8f}, {3, 2}, 30);
    Frames(20);
    EXPECT_NEAR(curtain.transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(curtain.transform().position().y, -1, 1e-4f);
    EXPECT_EQ(curtain.itemContain(), &item("Floor"));
    // An ordinary item starts a fall when let go; this one has to stay at its height.
    EXPECT_FALSE(curtain.twFall().IsActive()) << "never dropped";
}

// ---- What a press does, by kind
// -------------------------------------------------------------------

TEST_F(ControllerTest, EachKindAnswersAPress) {
    Frames(40);  // the designer's character has its room size
    Posts<EventBtnEmoji> emoji;
    (void)Played();

    Tap({1, -2.8f});
    EXPECT_THAT(Played(), ::testing::IsSupersetOf({"pickup", "duck_quack"}));
    // The duck's own animation is started as well as its sound, so the skeleton's record of
    // animations is checked.
    EXPECT_THAT(item("toy_1").node().GetComponentInChildren<FixtureSkeleton>()->animations,
                Contains("touch (loop)"));

    Tap({6, -2});
    EXPECT_THAT(Played(), Contains("pet_cat"));
    // The latest event is the one that counts; the id tells the dog's emoji, 1, from the
    // character's, 0.
    EXPECT_EQ(emoji.all().back().Id, 1);

    auto& kid = As<FixtureCharacter>("Kid");
    // Mirrored beforehand, so that facing right afterwards can only come from the press.
    kid.transform().SetLocalScale({-1, 1, 1});
    Tap({-12, -2.5f});
    EXPECT_THAT(kid.calls, Contains("OnPicked"));
    EXPECT_TRUE(emoji.all().back().IsShow);
    EXPECT_EQ(emoji.all().back().Id, 0);
    EXPECT_GT(kid.transform().localScale().x, 0) << "faces right";

    // A plain item hides the emoji button again.
    Tap({-4, -2});
    // The button stays as the last press left it, so pressing the table has to send a hiding event
    // of its own.
    EXPECT_FALSE(emoji.all().back().IsShow);
}

TEST_F(ControllerTest, ALockedGarmentAsksForItsUnlockAndStaysPut) {
    // The view reaches 10.7 units to each side, so the suit at x 18 can be touched only after the
    // camera moves to 10.
    camera().transform().SetPosition({10, 0, -10});
    auto& suit = As<FixtureGarment>("Suit");
    Tap({18, -2.8f});
    EXPECT_THAT(suit.adsShown, ElementsAre("PlayRoom"));
    EXPECT_FALSE(controller().selectItem());
    // A tech suit whose lock is already open does nothing.
    suit.suitTech = true;
    Tap({18, -2.8f});
    // The list still has its one entry from the first tap, so this press asked for nothing.
    EXPECT_THAT(suit.adsShown, ElementsAre("PlayRoom"));
    EXPECT_EQ(suit.itemContain(), &item("Floor"));
}

TEST_F(ControllerTest, APressOnATriggerOrOnNothingPansTheCamera) {
    // The drag starts on the zone and goes 4 units right, which pans the camera left. Had the zone
    // been picked up, it would have followed the finger to x 2.
    Drag({-2, -1.5f}, {2, -1.5f});
    EXPECT_LT(cameraX(), -1) << "the trigger zone took nothing";
    EXPECT_FALSE(controller().selectItem());
    EXPECT_NEAR(item("Zone").transform().position().x, -2, 1e-4f);
}

TEST_F(ControllerTest, ABinTappedThrowsOutWhatWentInLast) {
    Item& toy = item("Toy");
    DropAt(toy, {8, 1});
    Settle();
    ASSERT_EQ(toy.itemContain(), &item("Bin"));
    // Establishes that the bin hides what it holds, so being active later shows that the tap
    // really threw the toy out.
    ASSERT_FALSE(toy.node().activeSelf());
    Tap({8, -2.5f});
    Settle();
    EXPECT_TRUE(toy.node().activeSelf());
    EXPECT_EQ(toy.itemContain(), &item("Floor"));
}

TEST_F(ControllerTest, ASwitchTappedSwitches) {
    camera().transform().SetPosition({10, 0, -10});
    Item& fridge = item("Fridge");
    ASSERT_FALSE(fridge.dataStatus->isOn);
    Tap({12.5f, -2.5f});
    EXPECT_TRUE(fridge.dataStatus->isOn);
    // Switching the fridge on also has to reveal what is inside it.
    EXPECT_TRUE(item("Juice").node().activeSelf());
}

// ---- Doors and the stairs
// -------------------------------------------------------------------------

struct DoorTap {
    const char* name;
    const char* scene;
    float doorX;
    int frames;         // held
    const char* after;  // the scene afterwards
};

// GoogleTest finds this function by the type's namespace and prints the row's name instead of its
// raw bytes.
void PrintTo(const DoorTap& c, std::ostream* os) {
    *os << c.name;
}

class DoorTapTest : public ControllerTest, public ::testing::WithParamInterface<DoorTap> {
protected:
    // The parameter is already set when the fixture is constructed, so it can choose the scene
    // here.
    DoorTapTest() : ControllerTest(GetParam().scene) {}
};

TEST_P(DoorTapTest, AQuickTapChangesRoomOnlyInTheHouseAndTheBedroom) {
    const DoorTap& c = GetParam();
    // Puts the door 10 units left of the centre, just inside the view: -20 gives a camera at -10,
    // and -2 gives 8.
    camera().transform().SetPosition({c.doorX + 10, 0, -10});
    const float before = cameraX();
    Down({c.doorX + 0.5f, -1.5f});
    // Down already takes one frame, so one less is waited here.
    Frames(c.frames - 1);
    Up({c.doorX + 0.5f, -1.5f});
    Frames(5);
    EXPECT_EQ(sceneName(), c.after);
    // After a room change the camera is another room's, so its position is compared only if the
    // room stayed. There it shows that a press on a door does not pan.
    if (sceneName() == c.scene) {
        EXPECT_NEAR(cameraX(), before, 1e-4f);
    }
}

// Presses of 3 and 5 frames count as quick and one of 30 does not. The PlayRoom row shows that
// speed is not enough: its door leads to the House as well, but a tap does not open it.
INSTANTIATE_TEST_SUITE_P(Rooms, DoorTapTest,
                         ::testing::Values(DoorTap{"HouseQuickTap", "House", -20, 3, "Bedroom"},
                                           DoorTap{"BedroomQuickTap", "Bedroom", -2, 5, "House"},
                                           DoorTap{"HouseLongPress", "House", -20, 30, "House"},
                                           DoorTap{"ElsewhereQuickTap", "PlayRoom", -20, 3,
                                                   "PlayRoom"}),
                         [](const auto& row) { return std::string(row.param.name); });

class HouseControllerTest : public ControllerTest {
protected:
    HouseControllerTest() : ControllerTest("House") {}
    void SetUp() override {
        ControllerTest::SetUp();
        DataItemAds::Get("house_stair").SetIsAds(true);
        // Shows x -20.7 to 0.7, which brings the door at -20 into view.
        camera().transform().SetPosition({-10, 0, -10});
    }
    // Three frames are short enough for a quick tap, as in the HouseQuickTap row.
    void TapDoor() { Tap({-19.5f, -1.5f}, 3); }
};

TEST_F(HouseControllerTest, TheLockedStairsOpenOnlyForAnEarnedReward) {
    TapDoor();
    Frames(5);
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(sceneName(), "House");
    // Control has to come back after an ad without a reward, or the second tap could not be made.
    EXPECT_TRUE(controller().control());
    EXPECT_TRUE(DataItemAds::Get("house_stair").IsAds());

    ads.answer = FakeAds::Answer::Earned;
    TapDoor();
    Frames(5);
    EXPECT_EQ(ads.rewardedShown, 2);
    // The earned reward clears the lock itself, not just this one passage.
    EXPECT_FALSE(DataItemAds::Get("house_stair").IsAds());
    EXPECT_EQ(sceneName(), "Bedroom");
    EXPECT_EQ(DataRoom::roomCurrentHouse().value(), "Bedroom");
    // The count covers both attempts, so the refused one must not have shown an interstitial.
    EXPECT_EQ(ads.interstitialsShown, 1);
}

// ---- Music
// ------------------------------------------------------------------------------------------

TEST_F(HouseControllerTest, TheRadioSilencesTheHouseMusicAndGivesItBack) {
    (void)Played();
    StaticBus<EventSoundRadio>::Post({true});
    EXPECT_THAT(Played(), Not(Contains("music_city (loop)")));
    StaticBus<EventSoundRadio>::Post({false});
    // Exactly one sound since the last call: the music starts again once, with nothing beside it.
    EXPECT_THAT(Played(), ElementsAre("music_city (loop)"));
}

TEST_F(ControllerTest, TheRoomPlaysItsMusicAndARadioSwitchedOffLeavesOtherRoomsSilent) {
    EXPECT_THAT(Played(), Contains("music_treat (loop)"));
    // Switching the radio off restarts music in the House, but here it must not start anything.
    StaticBus<EventSoundRadio>::Post({false});
    EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(HouseControllerTest, TheVisitIsLoggedByRoom) {
    // The fixture has already opened the House once; capturing only from here keeps that visit out
    // of the list.
    testing_support::LogCapture log;
    Relaunch("House");
    Relaunch("Bedroom");
    std::vector<std::string> events;
    for (const auto& line : log.lines())
        if (line.text.find("Room_Click") != std::string::npos) events.push_back(line.text);
    // The two visits differ: the House logs the event line alone, and the Bedroom adds an
    // analytics line.
    EXPECT_THAT(events, ElementsAre("event: Room_Click Location=House",
                                    "event: Room_Click Location=Bedroom",
                                    "analytics: Room_Click Location=Bedroom"));
}

}  // namespace
}  // namespace game::fixtures
