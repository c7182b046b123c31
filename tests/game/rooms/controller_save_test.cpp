// The room's save and restore through real files: what a room left comes back as, what pauses
// and quits write, and the records that must not lose or float anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/framework/game_events.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/data_room.h"
#include "game/persistence/unlock_blocks.h"
#include "tests/game/rooms/controller_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using ::testing::Contains;

// Goes through instance() on each call. A reference kept by a test must not be used after
// ForgetAll, which drops the loaded blocks.
DataCharacterInRoom::List& PlayRoomCharacters() {
    return DataCharacterInRoom::instance().dataCharPlayRoom();
}

// The restored character of a room (made from the template).
FixtureCharacter* Restored(const engine::World& world) {
    // Gives null both when the node is missing and when it lacks the component, so callers assert
    // the result before using it.
    engine::Node* node = world.FindNode("KidInRoom");
    return node ? node->GetComponent<FixtureCharacter>() : nullptr;
}

int CountLogged(const testing_support::LogCapture& log, const std::string& line) {
    int n = 0;
    // The whole line has to match; a longer line that merely contains the text is not counted.
    for (const auto& l : log.lines())
        n += l.text == line;
    return n;
}

// ---- Pause and quit
// ------------------------------------------------------------------------------

TEST_F(ControllerTest, APauseAndAQuitSaveAsLeavingTheRoomDoes) {
    // Created before the notifications and not reset between them, so the count runs 0 after the
    // resume, 1 after the pause and 2 after the quit.
    Posts<EventSaveDataRoom> saves;
    world.NotifyPause(false);
    EXPECT_TRUE(saves.all().empty()) << "resuming saves nothing";
    world.NotifyPause(true);
    EXPECT_EQ(saves.all().size(), 1u) << "every saver of the room hears it";
    EXPECT_THAT(testing_support::Listing(dir / "Vantle.Framework"),
                ::testing::IsSupersetOf({"Game.DataRoom", "Game.DataCharacterInRoom"}));
    world.NotifyQuit();
    EXPECT_EQ(saves.all().size(), 2u);
}

// ---- A room left comes back --------------------------------------------------------------------

TEST_F(ControllerTest, ARoomLeftComesBackAsItWasLeft) {
    // Waits out the first visit's start, in which Kid shrinks to its room size after 0.6 s.
    Seconds(1);
    auto& kid = As<FixtureCharacter>("Kid");
    Item& cup = item("Cup");
    Item& apple = item("Apple");
    // Above the shelf at x 4, so the cup falls onto its top at y 1.
    DropAt(cup, {3.6f, 2.2f});
    // The argument does not mean "off": the fridge starts off and is expected to be on after the
    // relaunch.
    item("Fridge").CheckOnOff(false);
    DropAt(item("Toy"), {8, 1});
    auto& shirt = As<FixtureGarment>("Shirt");
    shirt.costume = "shirt_red";
    shirt.shade = {1, 0, 0, 1};
    DropAt(shirt, {16, 0});
    DropAt(item("Dog"), {-16, 0});
    DropAt(kid, {-16, 0});
    Settle();
    // The dog was dropped on the sofa first, so Kid is expected on the second seat, and the
    // restore has to find that same seat again.
    ASSERT_EQ(kid.indexSeat(), 1);
    apple.ResetItem();
    // `false` selects the right hand, which is slot 1 in the checks below.
    kid.Hold(apple, false);
    // Within the bounds of -10 to 10, so the restore has no reason to change x.
    camera().transform().SetPosition({5, 0, -10});
    LeaveRoom();
    ASSERT_EQ(sceneName(), "House");

    Relaunch("PlayRoom");
    // Items are looked up again from here on, because the references taken above belong to the
    // scene that was unloaded.
    ExpectRestsIn(item("Cup"), item("Shelf"), 1);
    EXPECT_TRUE(item("Fridge").dataStatus->isOn);
    EXPECT_TRUE(item("Juice").node().activeSelf());
    Item& toy = item("Toy");
    EXPECT_EQ(toy.itemContain(), &item("Bin"));
    // An item in the bin is inactive but still part of the room, so its record has to bring back
    // both the container and the hidden state.
    EXPECT_FALSE(toy.node().activeSelf());
    auto& hung = As<FixtureGarment>("Shirt");
    EXPECT_EQ(hung.hungOn.get(), &item("CoatHanger"));
    EXPECT_FALSE(hung.folded);
    EXPECT_EQ(hung.costume, "shirt_red");
    EXPECT_EQ(hung.shade, (engine::Color{1, 0, 0, 1}));
    EXPECT_NEAR(cameraX(), 5, 1e-4f);

    // The designer's character gave its place to the saved one.
    Frames(1);
    EXPECT_EQ(world.FindNode("Kid"), nullptr);
    FixtureCharacter* back = Restored(world);
    ASSERT_NE(back, nullptr);
    EXPECT_THAT(back->calls, Contains("Restore"));
    Item& sofa = item("Sofa");
    EXPECT_EQ(back->itemContain(), &sofa);
    EXPECT_EQ(back->seat(), &sofa.seats[1]);
    EXPECT_TRUE(sofa.seats[1].seated);
    EXPECT_EQ(back->heldItems()[1], nullptr) << "it takes its toy a second after the start";
    Seconds(1);
    EXPECT_EQ(back->heldItems()[1], &item("Apple"));
    // A quarter of the dressed size: the character shrinks from scale 4 to 1, and the restored one
    // has to end there too.
    EXPECT_EQ(back->transform().localScale(), FixtureCharacter::kDressedScale * 0.25f);
}

TEST_F(ControllerTest, TheCharactersOfARoomReachTheirFileWithTheRoom) {
    LeaveRoom();
    // The app is killed: nothing is saved at pause or quit.
    internal::LoadedBlocks::ForgetAll();
    EXPECT_EQ(DataRoom::instance().GetNumOpenRoom("PlayRoom"), 1);
    // Read before the relaunch, so the entry can come only from the file and not from a new visit.
    ASSERT_EQ(PlayRoomCharacters().size(), 1u) << "the visit's character is in the file too";
    Relaunch("PlayRoom");
    EXPECT_NE(Restored(world), nullptr);
}

TEST_F(ControllerTest, ARoomLeftBeforeItsRestoreEndedSavesTheWholeRestore) {
    Seconds(1);
    item("Apple").ResetItem();
    As<FixtureCharacter>("Kid").Hold(item("Apple"), false);
    LeaveRoom();
    Relaunch("PlayRoom");
    // Half a second is less than the second after which a restored character takes its item, so
    // the next save falls in the middle of the restore.
    Seconds(0.5f);  // the character has neither its room size nor its apple yet
    LeaveRoom();
    const DataCharacterInRoom::List& saved = PlayRoomCharacters();
    ASSERT_EQ(saved.size(), 1u);
    // The finished state is expected, not the one on screen. Saving what was visible would store
    // the larger scale and an empty hand, and the apple would be lost on the next visit.
    EXPECT_EQ(saved[0].scale, FixtureCharacter::kDressedScale * 0.25f);
    // Records name an item by its room and its node: "PlayRoom" and "Apple".
    EXPECT_EQ(saved[0].itemHandRight, "PlayRoomApple");
}

TEST_F(ControllerTest, AnItemLeftMidLandingIsSavedWhereItLands) {
    Item& cup = item("Cup");
    DropAt(cup, {-4, 3});
    Frames(5);
    // Guards the premise: the cup must still be above the table top at y -1.5 when the room is
    // left, or the test would only show an ordinary save.
    ASSERT_GT(cup.transform().position().y, -1);
    LeaveRoom();
    const ItemData& saved = DataRoom::Get("PlayRoomCup");
    EXPECT_NEAR(saved.position.y, -1.5f, 1e-3f);
    EXPECT_EQ(saved.itemContain, "PlayRoomTable");
}

class EatenItemTest : public ControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EatenItemTest, StaysEatenWhetherOrNotItWasSavedBefore) {
    // With `true`, the apple already has a record from an earlier visit that must be updated; with
    // `false`, its first record is written after it was eaten.
    if (GetParam()) {
        LeaveRoom();
        Relaunch("PlayRoom");
    }
    Seconds(1);
    DropAt(item("Apple"), {-12, -1.3f});
    Frames(1);
    // The node is gone before the room is saved, so the save cannot rely on finding the item in
    // the scene.
    ASSERT_EQ(world.FindNode("Apple"), nullptr) << "eaten";
    LeaveRoom();
    Relaunch("PlayRoom");
    // The scene file brings the apple back on each load; it is the record that has to switch it
    // off again.
    Item& apple = item("Apple");
    EXPECT_TRUE(apple.dataStatus->isEated);
    EXPECT_FALSE(apple.node().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Rooms, EatenItemTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "SavedBefore" : "NeverSaved"; });

// ---- Records that do not fit the room
// ---------------------------------------------------------------

TEST_F(ControllerTest, ASavedCameraOutsideTheRoomComesBackInsideIt) {
    DataRoom::isSaved().SetValue(true);
    DataRoom::posCameraPlayRoom().SetValue({50, 4, -10});
    ASSERT_TRUE(DataRoom::Save());
    Relaunch("PlayRoom");
    // x 50 is pulled back to the bound of 10 and y 4 to 0, while z is kept.
    EXPECT_EQ(camera().transform().position(), (engine::Vec3{10, 0, -10}));
}

TEST_F(ControllerTest, RecordsNamingWhatIsGoneAreSkippedOrRestOnTheFloor) {
    DataRoom::isSaved().SetValue(true);
    ItemData& cup = DataRoom::Get("PlayRoomCup");
    // The cup's place is above the real table, yet it is expected on the floor: a missing
    // container sends it there and not to whatever lies beneath.
    cup.position = {-4.5f, 3, 0};
    cup.itemContain = "PlayRoomGoneTable";
    // A record whose item is not in the scene; the restore has to pass over it and still handle
    // the others.
    DataRoom::Get("PlayRoomGhost").itemContain = "PlayRoomFloor";
    CharacterInRoomData character;
    character.position = {2, -1, 0};
    character.itemContain = "PlayRoomGoneSofa";
    character.itemHandLeft = "PlayRoomGoneToy";
    PlayRoomCharacters().push_back(character);
    ASSERT_TRUE(DataRoom::Save());
    // Rooms and characters are separate blocks with separate files. Both must be saved, because
    // Relaunch drops whatever is only in memory.
    ASSERT_TRUE(DataCharacterInRoom::Save());

    testing_support::LogCapture log;
    Relaunch("PlayRoom");
    Settle();
    ExpectRestsIn(item("Cup"), item("Floor"), kFloorY);
    // The log names the container without its room prefix: "PlayRoomGoneTable" becomes
    // "GoneTable".
    EXPECT_EQ(CountLogged(log, "dict null: GoneTable"), 1);
    FixtureCharacter* back = Restored(world);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->itemContain(), &item("Floor"));
    EXPECT_EQ(back->heldItems()[0], nullptr);
}

// ---- A character through the House door ---------------------------------------------------------

class DoorCharacterTest : public ControllerTest {
protected:
    DoorCharacterTest() : ControllerTest("House") {}
    void SetUp() override {
        ControllerTest::SetUp();
        // Puts the stairs behind a rewarded ad, so the outcome of each test depends on the ad's
        // answer.
        DataItemAds::Get("house_stair").SetIsAds(true);
    }
    void WalkThroughDoor(Item& kid) {
        DropAt(kid, {-20, -1.5f});
        Seconds(2);  // the wait at the door, the loading cover, the room change
    }
};

TEST_F(DoorCharacterTest, WithoutTheStairsRewardItStaysInThisRoom) {
    Posts<EventLoadingShow> shown;
    Posts<EventLoadingHide> hidden;
    auto& kid = As<FixtureCharacter>("Kid");
    WalkThroughDoor(kid);
    // `ads.answer` is left at its default here, which earns no reward: the ad is shown, but the
    // door stays shut.
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(hidden.all().size(), 1u) << "the cover goes away again";
    EXPECT_EQ(sceneName(), "House");
    EXPECT_TRUE(controller().control());
    EXPECT_TRUE(kid.isInRoom);
    ExpectRestsIn(kid, item("Floor"), kFloorY);
    // The failed walk must not leave the character in the other room's list. The pause then saves
    // it under the House, so it is neither lost nor doubled.
    EXPECT_TRUE(DataCharacterInRoom::instance().dataCharBedrooms().empty());
    world.NotifyPause(true);
    EXPECT_EQ(DataCharacterInRoom::instance().dataCharHouses().size(), 1u);
}

TEST_F(DoorCharacterTest, WithTheRewardItArrivesInTheOtherRoom) {
    ads.answer = FakeAds::Answer::Earned;
    auto& kid = As<FixtureCharacter>("Kid");
    // The shared pointer is copied before the walk, since `kid` belongs to the House scene and
    // must not be used once the Bedroom is loaded.
    const std::shared_ptr<CharacterData> data = kid.data;
    WalkThroughDoor(kid);
    EXPECT_EQ(sceneName(), "Bedroom");
    EXPECT_TRUE(DataCharacterInRoom::instance().dataCharHouses().empty());
    const DataCharacterInRoom::List& bedroom = DataCharacterInRoom::instance().dataCharBedrooms();
    ASSERT_EQ(bedroom.size(), 1u);
    // Pointers are compared, so the character's own data object has to be handed over and not an
    // equal copy.
    EXPECT_EQ(bedroom[0].characterData, data);
    Frames(1);
    EXPECT_NE(Restored(world), nullptr) << "the Bedroom restores it";
}

}  // namespace
}  // namespace game::fixtures
