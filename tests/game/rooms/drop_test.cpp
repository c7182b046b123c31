// The drop: where an item let go comes to rest in the fixture room, and what it does there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "game/rooms/item_grill.h"
#include "tests/game/rooms/room_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the whole text, so a line that merely contains the wanted words is not counted.
int CountLogged(const testing_support::LogCapture& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log.lines())
        n += l.text == line;
    return n;
}

// Passes for one or more matches; tests that care about repeats use the count instead.
bool Logged(const testing_support::LogCapture& log, const std::string& line) {
    return CountLogged(log, line) > 0;
}

// ---- Landings ---------------------------------------------------------------------------------

struct Landing {
    const char* name;
    const char* item;
    engine::Vec2 at;        // where it is let go
    const char* container;  // where it comes to rest
    float y;                // at this height
};

// googletest finds this by argument-dependent lookup and uses it in failure messages; without it a
// row would be printed as raw bytes. It has to stay in the namespace of Landing.
void PrintTo(const Landing& c, std::ostream* os) {
    *os << c.item << " at (" << c.at.x << ", " << c.at.y << ")";
}

// The returned text becomes the suffix of the test's name, so row names must be unique and made of
// letters, digits and underscores.
std::string LandingName(const ::testing::TestParamInfo<Landing>& row) {
    return row.param.name;
}

// RoomTest brings the room and the parameter interface brings GetParam. googletest builds a new
// fixture for each row, so an item moved by one row is not found moved in the next.
class LandingTest : public RoomTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(LandingTest, ComesToRestThere) {
    const Landing& c = GetParam();
    Item& dropped = item(c.item);
    DropAt(dropped, c.at);
    Settle();
    EXPECT_EQ(ContainerName(dropped), c.container);
    EXPECT_NEAR(dropped.transform().position().y, c.y, 1e-4f);
    // Resting in exactly that container's list, as a child of its node.
    const Item& container = item(c.container);
    // The count must be exactly one: zero would mean the item names a container that does not list
    // it, two that a drop added it twice.
    EXPECT_EQ(std::count(container.itemPutOns.begin(), container.itemPutOns.end(),
                         engine::Ref<Item>(&dropped)),
              1);
    // Being a descendant is enough here, because some containers hold things on an inner node: the
    // cup on the stand hangs under the stand's Slot node, and a seated character under the chair's
    // Seat node.
    EXPECT_TRUE(dropped.node().IsChildOf(container.node()));
    // Items are drawn with a raised sorting order on their way down (100 in the closed cabinet
    // test below), so a finished landing has to bring the order back to 0 on the renderers of the
    // item's children too.
    EXPECT_THAT(dropped.node().GetComponentsInChildren<engine::SpriteRenderer>(true),
                ::testing::Each(::testing::Property(&engine::SpriteRenderer::sortingOrder, 0)));
}

// The rows work in contrasts. Coat and Cup fall from the same point (1, 4), and the rail keeps the
// coat while the cup goes on to the floor at -3. The "NotReleasedInside" rows let go above a hand,
// mouth, hanger or door and expect the floor, since these take something released within them, not
// something falling through: the cup at (-7.3, 1) lands on the floor, while a later test releases
// it at (-7.3, -2) and it is held.
INSTANTIATE_TEST_SUITE_P(
    Room, LandingTest,
    ::testing::Values(Landing{"ContainerItFits", "Cup", {6, 2}, "Box", -2.25f},
                      Landing{"FirstContainerThatFits", "Cup", {-3.8f, 3}, "Table", -1.5f},
                      Landing{"TooLargeForEveryContainer", "Crate", {-4, 3}, "Floor", -3},
                      Landing{"PastAContainerTooSmall", "Box", {4.5f, 3}, "Floor", -3},
                      Landing{"Bin", "Toy", {8, 1}, "Bin", -1.8f},
                      Landing{"PastAClosedFridge", "Toy", {12, 1}, "Floor", -3},
                      Landing{"PastAClosedCabinet", "Toy", {14, 1}, "Floor", -3},
                      Landing{"HangingRailTakesWhatHangs", "Coat", {1, 4}, "Rail", 2.6f},
                      Landing{"HangingRailLetsOthersPass", "Cup", {1, 4}, "Floor", -3},
                      Landing{"SingleSlotPlacesAtItsSlot", "Cup", {2.5f, 2}, "Stand", -1.4f},
                      Landing{"DoorLetsObjectsPass", "Toy", {-20, 0}, "Floor", -3},
                      Landing{"Floor", "Toy", {-9.5f, 2}, "Floor", -3},
                      Landing{"NothingBelowRestsOnTheRoomFloor", "Toy", {30, 2}, "Floor", -3},
                      Landing{"HandNotReleasedInside", "Cup", {-7.3f, 1}, "Floor", -3},
                      Landing{"MouthNotReleasedInside", "Apple", {-6.5f, 0}, "Floor", -3},
                      Landing{"GarmentHangerNotReleasedInside", "Shirt", {20, 2}, "Floor", -3},
                      Landing{"Griller", "Sausage", {-18, 3}, "Griller", 1.7f},
                      Landing{"CharacterSeat", "Kid", {-8, 0}, "Chair", -2},
                      Landing{"CharacterFirstFreeSeat", "Kid", {-16, 0}, "Sofa", -2},
                      Landing{"CharacterBed", "Kid", {-12, 0}, "Bed", -2.2f},
                      Landing{"PetBed", "Dog", {-12, 0}, "Bed", -2.2f},
                      Landing{"CharacterFloorPastAToy", "Kid", {-9.5f, 0}, "Floor", -3},
                      Landing{"CharacterDoorNotReleasedInside", "Kid", {-20, 2}, "Floor", -3},
                      Landing{"CharacterPastAClosedCabinet", "Kid", {14, 1}, "Floor", -3}),
    LandingName);

// ---- Containers -------------------------------------------------------------------------------

TEST_F(RoomTest, AClosedCabinetIsPassedInFrontAndAnOpenOneTakesTheItem) {
    Item& toy = item("Toy");
    DropAt(toy, {14, 1});
    // One frame leaves the toy still falling, which is when the raised order can be seen; after
    // Settle it would be back to 0.
    Frames(1);
    EXPECT_THAT(toy.node().GetComponentsInChildren<engine::SpriteRenderer>(),
                ::testing::Each(::testing::Property(&engine::SpriteRenderer::sortingOrder, 100)));
    Settle();
    EXPECT_EQ(ContainerName(toy), "Floor");

    // Each call flips the door, whatever the false may suggest: the next test opens and closes it
    // with this same call. The drop that follows repeats the first one, so the door's state is all
    // that differs.
    item("CabinetDoor").CheckOnOff(false);
    DropAt(toy, {14, 1});
    Settle();
    EXPECT_EQ(ContainerName(toy), "Cabinet");
}

TEST_F(RoomTest, AContainerDroppedIntoAGatedOneTakesOverItsGate) {
    item("CabinetDoor").CheckOnOff(false);
    Item& box = item("Box");
    DropAt(box, {14, 1});
    Settle();
    ASSERT_EQ(ContainerName(box), "Cabinet");
    // The box refers to the very switch of the cabinet, not to a copy of its state, so closing the
    // door later also closes the box to new items.
    EXPECT_EQ(box.itemOnOff.get(), &item("CabinetDoor"));

    item("CabinetDoor").CheckOnOff(false);  // closed again: nothing goes into the box either
    Item& cup = item("Cup");
    DropAt(cup, {14, 2});
    Settle();
    EXPECT_EQ(ContainerName(cup), "Floor");
}

TEST_F(RoomTest, ASecondItemOnASingleSlotIsRefusedAndFallsFurther) {
    testing_support::LogCapture log;
    DropAt(item("Cup"), {2.5f, 2});
    Settle();
    Item& book = item("Book");
    // The same point as the cup's drop, so the slot is the first thing offered and must be found
    // taken.
    DropAt(book, {2.5f, 2});
    Settle();
    EXPECT_TRUE(Logged(log, "Limited"));
    EXPECT_EQ(ContainerName(book), "Floor");
    // The refused book must not push the cup out: the cup still hangs under the slot's own node.
    EXPECT_EQ(item("Cup").node().parent(), item("Stand").node().Find("Slot"));
}

TEST_F(RoomTest, WhatLandsInABinIsHiddenInIt) {
    Item& toy = item("Toy");
    DropAt(toy, {8, 1});
    Settle();
    // The flag and the hiding are separate effects of the landing; the next test shows the box
    // again to see what the flag does by itself.
    EXPECT_TRUE(toy.dataStatus->onBin);
    EXPECT_FALSE(toy.node().activeSelf());
}

TEST_F(RoomTest, NothingLandsOnWhatLiesInABin) {
    Item& box = item("Box");
    DropAt(box, {8, 1});
    Settle();
    ASSERT_TRUE(box.dataStatus->onBin);
    box.node().SetActive(true);  // a box left showing in the bin still takes nothing
    Item& cup = item("Cup");
    DropAt(cup, {8, 2});
    Settle();
    EXPECT_EQ(ContainerName(cup), "Floor");
}

TEST_F(RoomTest, AContainerNeverLandsInWhatItCarries) {
    Item& basket = item("Basket");
    Item& box = item("Box");
    DropAt(box, {-1.5f, 2});  // into the basket
    Settle();
    ASSERT_EQ(ContainerName(box), "Basket");
    // The box lies in the basket's own path here. Choosing it would put the basket in the box and
    // the box in the basket, a loop in the containment tree, so the drop must look past it to the
    // table.
    DropAt(basket, {-4, 3});  // the box rides along, right under the basket's origin
    Settle();
    EXPECT_EQ(ContainerName(basket), "Table");
    EXPECT_EQ(ContainerName(box), "Basket");
    EXPECT_TRUE(box.node().IsChildOf(basket.node()));
}

TEST_F(RoomTest, ANewDropForgetsTheLastDropsHits) {
    Item& toy = item("Toy");
    // Taken before the toy arrives, so that the last check can tell whether the table let go of it
    // again.
    const size_t onTable = item("Table").itemPutOns.size();
    DropAt(toy, {-3.8f, 3});
    Settle();
    ASSERT_EQ(ContainerName(toy), "Table");
    DropAt(toy, {30, 2});
    // Checked before any frame runs, because the drop picks its hits at once. Nothing lies below x
    // 30, so a hit found here could only be left over from the table drop. The toy still comes to
    // rest on the room's floor, as the fallback for a drop with no hits.
    EXPECT_FALSE(toy.selectedHit());
    EXPECT_FALSE(toy.hitFloor());
    Settle();
    EXPECT_EQ(ContainerName(toy), "Floor");
    EXPECT_NEAR(toy.transform().position().x, 30, 1e-4f);
    EXPECT_EQ(item("Table").itemPutOns.size(), onTable);
}

// ---- The fall ---------------------------------------------------------------------------------

TEST_F(RoomTest, AFallTakesFourTenthsThenHopsAndSoundsOnce) {
    Item& toy = item("Toy");
    (void)Played();
    DropAt(toy, {-9.5f, 2});
    Frames(12);  // 0.2 s: half way down
    // From 2 to -3 is a way of 5, so half the time at even speed gives 2 - 2.5 = -0.5. The
    // tolerance of 0.1 leaves room for about one frame.
    EXPECT_NEAR(toy.transform().position().y, -0.5f, 0.1f);
    EXPECT_TRUE(toy.twFall().IsActive());
    // 12 + 13 = 25 frames, one more than the 24 that make up 0.4 s at 60 frames a second, so the
    // fall is over and the hop has just begun.
    Frames(13);
    EXPECT_FALSE(toy.twFall().IsActive());
    EXPECT_TRUE(toy.twRebound().IsActive());
    // Exactly one entry: neither the start of the fall nor the hop may add a sound of its own.
    EXPECT_THAT(Played(), ElementsAre("drop"));
    Frames(25);
    EXPECT_FALSE(toy.twRebound().IsActive());
    // The hop has to end at the landing height again, without drift.
    EXPECT_NEAR(toy.transform().position().y, -3, 1e-4f);
}

TEST_F(RoomTest, ADropFromTheLandingHeightTakesNoTime) {
    Item& toy = item("Toy");
    // The way down is zero, so a single frame must finish the fall; the hop is played all the
    // same.
    DropAt(toy, {-9.5f, -3});
    Frames(1);
    EXPECT_FALSE(toy.twFall().IsActive());
    EXPECT_TRUE(toy.twRebound().IsActive());
    Frames(25);
    EXPECT_FALSE(toy.twRebound().IsActive());
}

TEST_F(RoomTest, TheDuckToyGoesIdleWhenItLands) {
    Item& duck = item("toy_1");
    DropAt(duck, {1, 2});
    Settle();
    EXPECT_THAT(duck.node().Find("Look")->GetComponent<FixtureSkeleton>()->animations,
                ElementsAre("idle"));
}

TEST_F(RoomTest, HotDogFoodGoesToTheSecondTrayWhenTheFirstIsFull) {
    Item& first = item("Box");
    Item& second = item("Table");
    DropAt(first, {-3.8f, 3});
    Settle();
    // The five are dropped without settling in between. They come down where the box stands on the
    // table, and the box is reached before the table.
    for (const char* food : {"Cup", "Apple", "Vase", "Coat", "Spray"})
        DropAt(item(food), {-3.8f, 3});
    Settle();
    // Five fill the box. The cases below depend on this, because a box with room left would simply
    // take the toy.
    ASSERT_EQ(first.itemPutOns.size(), 5u);
    struct Case {
        Item* secondTray;
        const char* container;
    };
    // The full box is the first tray in all three cases. With no second tray, or with the table as
    // the second, the toy ends on the table; with the full box named twice it falls to the floor,
    // although the table is right below.
    for (const Case c : {Case{nullptr, "Table"}, Case{&second, "Table"}, Case{&first, "Floor"}}) {
        Item& toy = item("Toy");
        // Done by hand instead of through DropAt, because Fall has to be given the trays. The
        // pick-up also takes the toy out of wherever the case before left it.
        PickUp(toy);
        toy.transform().SetPosition({-3.8f, 3, 0});
        toy.Fall(&first, c.secondTray, false);
        Settle();
        EXPECT_EQ(ContainerName(toy), c.container);
    }
}

TEST_F(RoomTest, ASingleSlotLandingMakesNoSound) {
    (void)Played();
    // The slot takes the cup silently, unlike the fall to the floor above, which plays "drop".
    DropAt(item("Cup"), {2.5f, 2});
    Settle();
    EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(RoomTest, TheDropTellsTheControllerWhetherToKeepDragging) {
    Item& toy = item("Toy");
    // Both values are tried in turn, so a flag that merely kept its starting value could not pass.
    toy.Fall(nullptr, nullptr, true);
    EXPECT_TRUE(room().selectItem);
    toy.Fall(nullptr, nullptr, false);
    EXPECT_FALSE(room().selectItem);
}

TEST_F(RoomTest, AGrilledItemIsDoneTwoSecondsAfterLanding) {
    Item& griller = item("Griller");
    auto& sausage = As<ItemGrill>("Sausage");
    auto* look = sausage.node().Find("Look")->GetComponent<engine::SpriteRenderer>();
    DropAt(sausage, {-18, 3});
    Frames(25);
    // The griller's isOn is false while something grills on it and true again once it is done, the
    // reverse of what the name suggests. The sausage cannot be dragged meanwhile.
    EXPECT_FALSE(griller.dataStatus->isOn);
    EXPECT_FALSE(sausage.move);
    sausage.KillTween();  // a pick-up does not stop the grilling
    // 120 frames are the two seconds at 60 frames a second. Grilling has to run apart from the
    // tweens that KillTween stops, or the sausage would stay raw and fixed in place for good.
    Frames(120);
    EXPECT_TRUE(sausage.dataStatus->isRipe);
    EXPECT_TRUE(sausage.eat);
    EXPECT_TRUE(sausage.move);
    EXPECT_TRUE(griller.dataStatus->isOn);
    EXPECT_EQ(look->spriteName(), "food/sausage_done");
}

// ---- Machines and toys ------------------------------------------------------------------------

TEST_F(RoomTest, MachinesUnderTheItemAreAskedAtTheirStepsInOrder) {
    auto& machine = As<FixtureMachine>("Machine");
    DropAt(item("Toy"), {-18, 0});
    // Read before any frame runs: the machine is asked during the drop itself, and the landing
    // comes after. The order matters, since an earlier step can end the drop before the later ones
    // are asked.
    EXPECT_THAT(machine.steps, ElementsAre(DropStep::CoinSlot, DropStep::FruitTray,
                                           DropStep::CoffeeMachine, DropStep::IceCreamMachine));
    Settle();
    EXPECT_EQ(ContainerName(item("Toy")), "Machine");

    // Cleared so that the list holds the character's questions alone. A character shares the coin
    // slot step with objects and then gets steps of its own.
    machine.steps.clear();
    DropAt(item("Kid"), {-18, 0});
    EXPECT_THAT(machine.steps,
                ElementsAre(DropStep::CoinSlot, DropStep::Ride, DropStep::DanceMachine));
}

TEST_F(RoomTest, AMachineCanEndTheDropOrPassTheItemOn) {
    auto& machine = As<FixtureMachine>("Machine");
    Item& toy = item("Toy");
    machine.answers[DropStep::CoinSlot] = DropVerdict::End;
    DropAt(toy, {-18, 0});
    Settle();
    // End stops the drop on the spot: the toy stays at the height it was let go, 0, instead of
    // falling to -3.
    EXPECT_NEAR(toy.transform().position().y, 0, 1e-4f);  // no fall
    // Assigning the whole map also removes the CoinSlot answer; otherwise the drop would end there
    // and the fruit tray would never be asked.
    machine.answers = {{DropStep::FruitTray, DropVerdict::Skip}};
    DropAt(toy, {-18, 0});
    Settle();
    EXPECT_EQ(ContainerName(toy), "Floor");
}

TEST_F(RoomTest, ASprayStopsOnceAfterTheChoice) {
    auto& spray = As<FixtureMachine>("Spray");
    DropAt(spray, {-6.5f, 0});  // over Kid's mouth and body, then the floor
    // The spray passes several things on this way, yet each of these hooks may run once per drop,
    // not once per hit. They are read before Settle because they belong to the drop; the landing
    // is counted afterwards.
    EXPECT_EQ(spray.beforeDrops, 1);
    EXPECT_EQ(spray.endEffects, 1);
    EXPECT_EQ(spray.afterChoices, 1);
    Settle();
    EXPECT_EQ(spray.landings, 1);
    EXPECT_EQ(ContainerName(spray), "Floor");
}

TEST_F(RoomTest, AnItemThatFallsOnItsOwnStaysInItsContainer) {
    auto& spray = As<FixtureMachine>("Spray");
    spray.fallsOnItsOwn = true;
    DropAt(spray, {-3.8f, 3});
    Settle();
    EXPECT_EQ(spray.endEffects, 0);
    // The table under the spray is ignored. It keeps the container it had, the floor, and stays at
    // y 3 where it was let go, because moving it is left to the item.
    EXPECT_EQ(ContainerName(spray), "Floor");
    EXPECT_NEAR(spray.transform().position().y, 3, 1e-4f);
}

// ---- Garments ---------------------------------------------------------------------------------

TEST_F(RoomTest, AGarmentReleasedInsideAHangerHangsThere) {
    auto& shirt = As<FixtureGarment>("Shirt");
    DropAt(shirt, {20, 0});
    Settle();
    EXPECT_EQ(shirt.hungOn.get(), &item("CoatHanger"));
    EXPECT_EQ(ContainerName(shirt), "CoatHanger");
    // Hanging involves no fall, so the height of the release is kept, and the shirt is not folded.
    EXPECT_NEAR(shirt.transform().position().y, 0, 1e-4f);
    EXPECT_EQ(shirt.folds, 0);
}

TEST_F(RoomTest, AGarmentPassingAHangerFoldsOnce) {
    testing_support::LogCapture log;
    auto& shirt = As<FixtureGarment>("Shirt");
    DropAt(shirt, {20, 2});  // over the hanger, then the floor
    EXPECT_TRUE(Logged(log, "clothes dis large"));
    // Already folded before any frame has run: folding belongs to passing the hanger, not to
    // reaching the floor.
    EXPECT_EQ(shirt.folds, 1);
    EXPECT_TRUE(shirt.folded);
}

TEST_F(RoomTest, AGarmentThatChangesNothingVanishesIntoTheCharacter) {
    testing_support::LogCapture log;
    auto& shirt = As<FixtureGarment>("Shirt");
    auto& kid = As<FixtureCharacter>("Kid");
    DropAt(shirt, {-6.5f, -2.5f});
    EXPECT_THAT(kid.calls, Contains("Dress Shirt"));
    EXPECT_TRUE(Logged(log, "char dont wear"));
    // The garment counts as worn and is hidden even though the character's look did not change, so
    // isWear does not tell that anything is visible on the character.
    EXPECT_TRUE(shirt.dataStatus->isWear);
    EXPECT_FALSE(shirt.node().activeSelf());
    EXPECT_EQ(shirt.folds, 0);
}

TEST_F(RoomTest, ACharacterThatRefusesGarmentsLetsThemFallPast) {
    auto& shirt = As<FixtureGarment>("Shirt");
    auto& kid = As<FixtureCharacter>("Kid");
    // The character is still asked and says no, which the recorded call shows; the garment then
    // goes on down as if nobody stood there.
    kid.nextDress.refused = true;
    DropAt(shirt, {-6.5f, -2.5f});
    Settle();
    EXPECT_THAT(kid.calls, Contains("Dress Shirt"));
    EXPECT_FALSE(shirt.dataStatus->isWear);
    EXPECT_EQ(ContainerName(shirt), "Floor");
}

TEST_F(RoomTest, AGarmentIsOnlyForACharacterInTheRoom) {
    auto& shirt = As<FixtureGarment>("Shirt");
    auto& kid = As<FixtureCharacter>("Kid");
    kid.isInRoom = false;
    DropAt(shirt, {-6.5f, -2.5f});
    Settle();
    // Unlike a refusal, the character is not even asked, so the check comes before the call to
    // dress.
    EXPECT_THAT(kid.calls, ::testing::Not(Contains("Dress Shirt")));
    EXPECT_EQ(ContainerName(shirt), "Floor");
}

// ---- Hands and mouths -------------------------------------------------------------------------

TEST_F(RoomTest, AnItemReleasedInsideAnEmptyHandIsHeld) {
    testing_support::LogCapture log;
    auto& kid = As<FixtureCharacter>("Kid");
    Item& cup = item("Cup");
    // Inside the left hand. The item is held where it was released, which is why the height stays
    // -2.
    DropAt(cup, {-7.3f, -2});
    Settle();
    EXPECT_TRUE(Logged(log, "hand: True"));
    EXPECT_THAT(kid.calls, ElementsAre("Hold Cup left"));
    EXPECT_TRUE(cup.handHold());
    EXPECT_EQ(ContainerName(cup), "Kid");
    EXPECT_NEAR(cup.transform().position().y, -2, 1e-4f);  // no fall

    Item& toy = item("Toy");  // that hand is taken now
    DropAt(toy, {-7.3f, -2});
    Settle();
    EXPECT_TRUE(Logged(log, "hand not empty"));
    EXPECT_FALSE(toy.handHold());
    EXPECT_EQ(ContainerName(toy), "Floor");

    // The same character's other hand. The log prints True for the left hand and False for this
    // one, which is slot 1 of heldItems.
    DropAt(toy, {-5.7f, -2});
    EXPECT_TRUE(Logged(log, "hand: False"));
    EXPECT_EQ(kid.heldItems()[1], &toy);
}

TEST_F(RoomTest, FoodReleasedInsideAMouthIsEaten) {
    struct Meal {
        const char* eater;
        const char* food;
        const char* logged;  // "" for none
    };
    for (const Meal meal : {Meal{"Kid", "Apple", "eat: Apple"}, Meal{"Dog", "Cup", ""}}) {
        // A new capture for each meal, so the lines of the first cannot be counted for the second.
        testing_support::LogCapture log;
        Item& food = item(meal.food);
        // A mouth takes items marked as edible; the mark is set by hand here because a cup would
        // not carry it.
        food.eat = true;
        auto& eater = As<FixtureCharacter>(meal.eater);
        // Read from the Mouth node itself, so the release is inside it wherever the eater stands.
        DropAt(food, eater.node().Find("Mouth")->transform().position().xy());
        EXPECT_THAT(eater.calls, Contains(std::string("Eat ") + meal.food)) << meal.eater;
        EXPECT_TRUE(food.dataStatus->isEated);
        EXPECT_EQ(CountLogged(log, meal.logged), *meal.logged ? 1 : 0);
    }
}

// ---- Characters -------------------------------------------------------------------------------

TEST_F(RoomTest, ACharacterOnASeatSitsThereAndTakesIt) {
    auto& kid = As<FixtureCharacter>("Kid");
    Item& chair = item("Chair");
    DropAt(kid, {-8, 0});
    // The seat is claimed during the drop, before the character has come down, so another
    // character dropped in the meantime finds it taken.
    EXPECT_TRUE(kid.isSeat());
    EXPECT_TRUE(chair.seats[0].seated);
    EXPECT_EQ(kid.indexSeat(), 0);
    EXPECT_EQ(kid.seat(), &chair.seats[0]);
    Settle();
    EXPECT_EQ(kid.node().parent(), chair.node().Find("Seat"));
    EXPECT_THAT(kid.calls, ElementsAre("SetMask", "PlayDropSit", "Sit"));
}

TEST_F(RoomTest, ACharacterPickedUpOnItsWayToTheSeatStaysInTheHand) {
    Item& kid = item("Kid");
    DropAt(kid, {-8, 0});
    Frames(27);  // down, and moving onto the seat
    PickUp(kid);
    kid.transform().SetPosition({5, 2, 0});
    // Long enough for a leftover move onto the seat to show: if the pick-up did not stop it, it
    // would pull the character away from (5, 2).
    Frames(20);
    EXPECT_EQ(kid.transform().position().xy(), engine::Vec2(5, 2));
}

TEST_F(RoomTest, ACharacterOnASlideSlidesDownToItsEnd) {
    testing_support::LogCapture log;
    auto& kid = As<FixtureCharacter>("Kid");
    DropAt(kid, {-8, 5});
    Frames(26);  // landed on the slide
    EXPECT_TRUE(Logged(log, "SLIDE"));
    EXPECT_THAT(kid.calls, ElementsAre("SetMask", "PlayDropSit", "PlayDropStand", "Sit"));
    Seconds(3);
    EXPECT_EQ(ContainerName(kid), "Slide");
    // Idle joins the list once the slide is over; the character sits for the whole way down.
    EXPECT_THAT(kid.calls, ElementsAre("SetMask", "PlayDropSit", "PlayDropStand", "Sit", "Idle"));
    // The end of the slide may lie up to 0.4 to either side, from -10.4 to -9.6, while the height
    // is exact.
    EXPECT_NEAR(kid.transform().position().x, -10, 0.4f + 1e-4f);
    EXPECT_NEAR(kid.transform().position().y, -2.5f, 1e-4f);
}

TEST_F(RoomTest, ACharacterOnAFullSofaLandsOnTheFloor) {
    testing_support::LogCapture log;
    DropAt(item("Kid2"), {-16, 0});
    // No Settle in between: the second character gets seat 1 because the first claimed seat 0
    // while still falling.
    DropAt(item("Kid3"), {-16, 0});
    Settle();
    ASSERT_EQ(ContainerName(item("Kid3")), "Sofa");
    EXPECT_EQ(item("Kid3").indexSeat(), 1);
    auto& kid = As<FixtureCharacter>("Kid");
    DropAt(kid, {-16, 0});
    Settle();
    EXPECT_TRUE(Logged(log, "full seat"));
    EXPECT_EQ(ContainerName(kid), "Floor");
    // No sitting animation appears in the list: the full sofa is ruled out before the fall starts,
    // so the character comes down standing.
    EXPECT_THAT(kid.calls, ElementsAre("SetMask", "PlayDropStand", "Idle"));
}

TEST_F(RoomTest, ACharacterOnAFlippedBedLiesMirrored) {
    auto& kid = As<FixtureCharacter>("Kid");
    // Read before the drop, as the landing turns the sign of x to mirror the character. The size
    // must stay the same.
    const float scaleX = kid.transform().localScale().x;
    DropAt(kid, {-12, 0});
    Settle();
    EXPECT_THAT(kid.calls, ElementsAre("SetMask", "PlayDropLay", "PlayDropStand", "Lay"));
    EXPECT_FLOAT_EQ(kid.transform().localScale().x, -scaleX);
}

TEST_F(RoomTest, ACharacterReleasedInsideADoorGoesThrough) {
    auto& kid = As<FixtureCharacter>("Kid");
    // Let go inside the door, unlike the Landing row at (-20, 2), which starts above it and falls
    // past to the floor.
    DropAt(kid, {-20, -1.5f});
    Settle();
    ASSERT_EQ(room().doorCharacters.size(), 1u);
    EXPECT_EQ(room().doorCharacters[0].get(), &kid);
    EXPECT_NEAR(kid.transform().position().y, -1.5f, 1e-4f);
}

TEST_F(RoomTest, OutsideTheHouseDoorsTakeOnlyCharacters) {
    Item& dog = item("Dog");
    DropAt(dog, {-20, -1.5f});
    Settle();
    EXPECT_TRUE(room().doorCharacters.empty());
    EXPECT_EQ(ContainerName(dog), "Floor");
}

// The same room under the scene name "House", where doors treat pets differently from the test
// above.
class HouseTest : public RoomTest {
protected:
    HouseTest() : RoomTest("House") {}
};

TEST_F(HouseTest, APetReleasedInsideADoorStaysWhereItWasLetGo) {
    Item& dog = item("Dog");
    DropAt(dog, {-20, -1.5f});
    Settle();
    EXPECT_TRUE(world.FindComponent<Controller>()->control()) << "nothing went through the door";
    EXPECT_NEAR(dog.transform().position().x, -20, 1e-4f);
    EXPECT_NEAR(dog.transform().position().y, -1.5f, 1e-4f);
}

TEST_F(RoomTest, ACharacterLetGoBelowTheRoomWhileTheBarIsOpenGoesBackToIt) {
    auto& kid = As<FixtureCharacter>("Kid");
    room().tabOpen = true;
    // At -4.5 this is below the floor line of -3. The character is not lifted onto the floor but
    // stays at that height and goes back to the bar.
    DropAt(kid, {-9, -4.5f});
    Settle();
    EXPECT_TRUE(kid.characterOnStack());
    EXPECT_THAT(kid.calls, Contains("ReturnToSelectionBar"));
    // Leaving the room has to clear both directions, the character's container and the floor's
    // list, or the two would disagree.
    EXPECT_EQ(kid.itemContain(), nullptr);
    EXPECT_NEAR(kid.transform().position().y, -4.5f, 1e-4f);
    EXPECT_THAT(kid.node().GetComponentsInChildren<engine::SpriteRenderer>(),
                ::testing::Each(::testing::Property(&engine::SpriteRenderer::sortingOrder, 1100)));
    const auto& floorList = item("Floor").itemPutOns;
    EXPECT_EQ(std::count(floorList.begin(), floorList.end(), engine::Ref<Item>(&kid)), 0);
}

TEST_F(RoomTest, ADropThatChoosesNothingLetsTheRacerGo) {
    // The toy will still come to rest on the room's floor, but the drop found nothing to choose.
    // The second drop, over the floor, does choose, so the count stays at 1.
    DropAt(item("Toy"), {30, 2});
    EXPECT_EQ(room().racingReleases, 1);
    DropAt(item("Toy"), {-9.5f, 2});
    EXPECT_EQ(room().racingReleases, 1);
}

}  // namespace
}  // namespace game::fixtures
