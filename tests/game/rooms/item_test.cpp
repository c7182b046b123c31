// Item on its own: start-up, switching with its sounds and lock, seats, bins, depth within a
// container, sorting orders, fading.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/persistence/unlock_blocks.h"
#include "game/rooms/item.h"
#include "tests/game/rooms/room_test.h"

namespace game::fixtures {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects the orders of the item and everything parented below it, contents included. An item
// without sprites gives an empty list, which Each() accepts.
std::vector<int> SortingOrders(const Item& item) {
    std::vector<int> orders;
    for (auto* r : item.node().GetComponentsInChildren<engine::SpriteRenderer>())
        orders.push_back(r->sortingOrder());
    return orders;
}

// ---- Start-up ---------------------------------------------------------------------------------

TEST_F(RoomTest, DesignedContentsNameTheirContainerFromTheStart) {
    EXPECT_EQ(ContainerName(item("Cup")), "Table");
    EXPECT_EQ(ContainerName(item("Juice")), "Fridge");
    EXPECT_EQ(ContainerName(item("Table")), "Floor");
    // The room's depth pass made every resting item a child of its container.
    EXPECT_EQ(item("Cup").node().parent(), &item("Table").node());
}

TEST_F(RoomTest, ConeDepthsAreWrittenOnTheChildrenItHas) {
    for (int children : {2, 3, 4}) {
        engine::Node& cone = world.CreateNode("Cone");
        for (int i = 0; i < children; ++i)
            world.CreateNode("Part", &cone);
        // The type has to be set before the first frame runs, because the depths are written while
        // the item starts up.
        cone.AddComponent<Item>().type = ItemType::CreamCone;
        Frames(1);
        // One list serves all three sizes: a cone with two parts is checked against the first two
        // values, one with three also against 0.0001, and a fourth part is expected to stay at 0.
        const std::vector<float> expected = {-0.002f, -0.001f, 0.0001f, 0};
        for (int i = 0; i < children; ++i)
            EXPECT_FLOAT_EQ(cone.GetChild(i)->transform().localPosition().z, expected[i])
                << children << " children, child " << i;
    }
}

TEST_F(RoomTest, TheStairBadgeShowsWhileItsLockHolds) {
    for (bool locked : {true, false}) {
        // The lock is stored before the stair exists, as the badge is decided during start-up.
        // Both passes share this key, so each badge is checked before the next pass changes the
        // lock.
        DataItemAds::Get("fixtureroom_stair").SetIsAds(locked);
        engine::Node& stair = world.CreateNode("Stair");
        engine::Node& badge = world.CreateNode("Badge", &stair);
        Item& added = stair.AddComponent<Item>();
        added.type = ItemType::Stair;
        added.SetAdsObj(&badge);
        Frames(1);
        EXPECT_EQ(badge.activeSelf(), locked);
    }
}

TEST_F(RoomTest, DesignerFieldsAreReadFromTheScene) {
    const Item& props = item("Props");
    EXPECT_TRUE(props.box && props.swipe && props.vending && props.accessory && props.fall &&
                props.canPick && props.isReward);
    EXPECT_FLOAT_EQ(props.minX, -1);
    EXPECT_FLOAT_EQ(props.maxX, 1);
    EXPECT_TRUE(props.dataStatus->isRipe);
    // A box sits just behind its container's own depth.
    EXPECT_FLOAT_EQ(props.transform().localPosition().z, 0.00001f);
    EXPECT_EQ(item("Slide").posToSlide.get(), item("Slide").node().Find("End"));
    EXPECT_EQ(item("Stand").posSlot.get(), item("Stand").node().Find("Slot"));
    // at() throws if the scene gave the chair no seats, which fails the test instead of reading
    // past the end.
    EXPECT_EQ(item("Chair").seats.at(0).posTransform.get(), item("Chair").node().Find("Seat"));
    EXPECT_EQ(item("Cabinet").itemOnOff.get(), &item("CabinetDoor"));
    EXPECT_EQ(item("Lamp").adsObj(), item("Lamp").node().Find("Badge"));
    EXPECT_EQ(item("Bin").type, ItemType::Bin);
    EXPECT_EQ(item("Stand").amountLimit, 1);
}

// ---- Switching --------------------------------------------------------------------------------

struct SwitchCase {
    const char* item;
    bool isOn;    // before
    bool isInit;  // showing the restored state instead of a tap
    std::vector<std::string> played;
};

// GoogleTest finds this by argument lookup and prints the row in readable form when a case fails.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.item << (c.isOn ? " on" : " off") << (c.isInit ? ", restored" : ", tapped");
}

// The names must be unique within the suite and hold just letters, digits or underscores. The last
// part is the state before the call: {"Lamp", true, false} becomes LampTappedOn, a tap that
// switches the lamp off.
std::string SwitchCaseName(const ::testing::TestParamInfo<SwitchCase>& row) {
    const SwitchCase& c = row.param;
    return std::string(c.item) + (c.isInit ? "Restored" : "Tapped") + (c.isOn ? "On" : "Off");
}

class SwitchSoundTest : public RoomTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchSoundTest, PlaysTheSoundsOfItsKind) {
    const SwitchCase& c = GetParam();
    Item& switched = item(c.item);
    // The state is written directly, without a switch, and the Played() call after it discards
    // what was heard up to now, so the comparison below sees this one switch.
    switched.dataStatus->isOn = c.isOn;
    (void)Played();
    switched.CheckOnOff(c.isInit);
    Frames(10);  // past the radio's delayed start
    EXPECT_EQ(Played(), c.played);
    // A tap flips the stored state, while showing a restored state leaves it alone.
    EXPECT_EQ(switched.dataStatus->isOn, c.isInit ? c.isOn : !c.isOn);
}

// Loops and single sounds differ on restore: the sink and the radio start their loop again when
// restored on, but the lamp and the cabinet door stay silent. Tapping the running sink expects no
// new sound, since switching off just ends its loop.
INSTANTIATE_TEST_SUITE_P(Kinds, SwitchSoundTest,
                         ::testing::Values(SwitchCase{"Lamp", false, false, {"click"}},
                                           SwitchCase{"Lamp", true, false, {"tap"}},
                                           SwitchCase{"Lamp", true, true, {}},
                                           SwitchCase{"Fridge", false, false, {"pop"}},
                                           SwitchCase{"Fridge", true, false, {"pop_small"}},
                                           SwitchCase{"CabinetDoor", false, false, {"door_open"}},
                                           SwitchCase{"CabinetDoor", true, false, {"door_close"}},
                                           SwitchCase{"CabinetDoor", false, true, {}},
                                           SwitchCase{"Sink", false, false, {"tap_soft (loop)"}},
                                           SwitchCase{"Sink", true, true, {"tap_soft (loop)"}},
                                           SwitchCase{"Sink", true, false, {}},
                                           SwitchCase{"Radio", false, false, {"music_room (loop)"}},
                                           SwitchCase{"Radio", true, true, {"music_room (loop)"}},
                                           SwitchCase{"Showcase", false, false, {}}),
                         SwitchCaseName);

TEST_F(RoomTest, SwitchingPlaysItsAnimationAndShowsItsObjects) {
    Item& lamp = item("Lamp");
    // The room's Start has already shown the lamp's stored state once, so the list holds one entry
    // before the test switches anything.
    auto* look = lamp.node().Find("Look")->GetComponent<FixtureSkeleton>();
    engine::Node& light = *lamp.node().Find("Light");
    engine::Node& dark = *lamp.node().Find("Dark");
    EXPECT_THAT(look->animations, ElementsAre("close"));  // restored off
    EXPECT_FALSE(light.activeSelf());
    EXPECT_TRUE(dark.activeSelf());
    EXPECT_FALSE(lamp.adsObj()->activeSelf());
    lamp.CheckOnOff(false);
    EXPECT_THAT(look->animations, ElementsAre("close", "open (loop)"));
    EXPECT_TRUE(light.activeSelf());
    EXPECT_FALSE(dark.activeSelf());
    // The order must reach the skeletal view as well as plain sprites; it goes through the
    // ItemSkeleton interface and is read back from the renderer.
    lamp.SetRender(42, false);
    EXPECT_EQ(look->sortingOrder(), 42);
}

TEST_F(RoomTest, ALoopStopsWhenSwitchedOff) {
    Item& sink = item("Sink");
    sink.CheckOnOff(false);
    Frames(1);
    auto& audio = world.System<engine::AudioSystem>();
    // Which channel the loop was given is not known here, so all of them are searched. A channel
    // with nothing to report gives an empty state and is skipped.
    auto playing = [&] {
        for (int ch = 0; ch < engine::AudioSystem::kChannelCount; ++ch)
            if (auto state = audio.channelState(ch); state && state->clip == "tap_soft")
                return true;
        return false;
    };
    EXPECT_TRUE(playing());
    sink.CheckOnOff(false);
    Frames(1);
    EXPECT_FALSE(playing());
}

TEST_F(RoomTest, ARadioRestoredOnStartsItsLoopLaterAndStopsTheRoomMusic) {
    // Created before the switch, so that it also catches a post made too early.
    Posts<EventSoundRadio> radio;
    Item& set = item("Radio");
    set.dataStatus->isOn = true;
    (void)Played();
    set.CheckOnOff(true);
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_THAT(radio.all(), IsEmpty());
    // Neither the loop nor the event may come at once. At about sixty frames a second the delay is
    // six frames, so the seventh is safely past it.
    Frames(7);  // 0.1 s
    EXPECT_THAT(Played(), ElementsAre("music_room (loop)"));
    ASSERT_EQ(radio.all().size(), 1u);
    EXPECT_TRUE(radio.all()[0].IsSoundRadioOn);
}

TEST_F(RoomTest, ARadioSwitchedOffBeforeItsStartStaysSilent) {
    Posts<EventSoundRadio> radio;
    Item& set = item("Radio");
    set.CheckOnOff(false);
    // The first tap switches the radio on and schedules its loop; the second comes before any
    // frame has run, so the start is still pending and must be dropped.
    set.CheckOnOff(false);
    Frames(10);
    EXPECT_THAT(Played(), IsEmpty());
    // The one post belongs to the switch-off. The post announcing the radio as on comes with the
    // delayed start, which never happens here.
    ASSERT_EQ(radio.all().size(), 1u);
    EXPECT_FALSE(radio.all()[0].IsSoundRadioOn);
}

TEST_F(RoomTest, TappingALockedRewardItemAsksForTheUnlockAndChangesNothing) {
    Posts<EventUnlockItem> unlocks;
    Item& lamp = item("Lamp");
    // The tap becomes an unlock request with the item marked as a reward and its stored lock set.
    // The key joins the room's name and the node's name.
    lamp.isReward = true;
    DataItemAds::Get("fixtureroom_Lamp").SetIsAds(true);
    (void)Played();
    lamp.CheckOnOff(false);
    Frames(1);
    ASSERT_EQ(unlocks.all().size(), 1u);
    EXPECT_EQ(unlocks.all()[0].ads, "fixtureroom_Lamp");
    // The event carries the item itself, so whoever handles it knows which one to unlock.
    EXPECT_EQ(unlocks.all()[0].item.get(), &lamp);
    EXPECT_FALSE(lamp.dataStatus->isOn);
    EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(RoomTest, AnUnlockSwitchesTheItemOnWhateverItsStoredState) {
    // Starting from on is the telling case: a plain toggle would switch the lamp off. The lock is
    // set again in each pass because the unlock before it cleared it.
    for (bool wasOn : {false, true}) {
        Item& lamp = item("Lamp");
        lamp.isReward = true;
        lamp.dataStatus->isOn = wasOn;
        DataItemAds::Get("fixtureroom_Lamp").SetIsAds(true);
        (void)Played();
        lamp.UnlockItemSuccess("fixtureroom_Lamp");
        EXPECT_TRUE(lamp.dataStatus->isOn) << wasOn;
        EXPECT_FALSE(lamp.adsObj()->activeSelf());
        EXPECT_FALSE(DataItemAds::Get("fixtureroom_Lamp").IsAds());
        // This is the lamp's switch-on sound, expected even when it was stored as on already.
        EXPECT_THAT(Played(), ElementsAre("click"));
    }
}

TEST_F(RoomTest, TheHotDogMachineKeepsItsOwnUnlock) {
    Item& lamp = item("Lamp");
    // Changing the type on the lamp is enough to get the different behaviour. The lock and the
    // state must both come out as they went in.
    lamp.type = ItemType::HotdogMachine;
    DataItemAds::Get("fixtureroom_Lamp").SetIsAds(true);
    lamp.UnlockItemSuccess("fixtureroom_Lamp");
    EXPECT_TRUE(DataItemAds::Get("fixtureroom_Lamp").IsAds());
    EXPECT_FALSE(lamp.dataStatus->isOn);
}

TEST_F(RoomTest, AMachineOnWhileUnlockedShowsTheStateItStores) {
    auto& machine = As<FixtureMachine>("Machine");
    Item& toy = item("Toy");
    DropAt(toy, {-18, 0});
    Settle();
    ASSERT_EQ(ContainerName(toy), "Machine");
    machine.onOff = true;
    machine.onWhenUnlocked = true;
    // The last pass unlocks again, to check that the toy and the size return after having been
    // switched away.
    for (bool locked : {false, true, false}) {
        DataItemAds::Get(machine.LockKey()).SetIsAds(locked);
        // With the lock off, false is stored and true must come out; with the lock on, true is
        // stored and false must come out. For such a machine a restore rewrites the stored state,
        // unlike the switches in the table above.
        machine.dataStatus->isOn = locked;  // stored the other way round
        machine.CheckOnOff(true);
        EXPECT_EQ(machine.dataStatus->isOn, !locked);
        EXPECT_EQ(toy.node().activeSelf(), !locked);
        EXPECT_FLOAT_EQ(machine.switchedSize(), locked ? -10 : machine.size);
    }
}

TEST_F(RoomTest, SwitchingHidesAndShowsTheContentsUnlessTheyStayShown) {
    Item& fridge = item("Fridge");
    engine::Node& juice = item("Juice").node();
    EXPECT_FALSE(juice.activeSelf());  // restored off
    fridge.CheckOnOff(false);
    EXPECT_TRUE(juice.activeSelf());
    // switchedSize() follows the state: the item's own size while open, and -10 once closed.
    EXPECT_FLOAT_EQ(fridge.switchedSize(), fridge.size);
    fridge.CheckOnOff(false);
    EXPECT_FALSE(juice.activeSelf());
    EXPECT_FLOAT_EQ(fridge.switchedSize(), -10);

    engine::Node& vase = item("Vase").node();
    EXPECT_TRUE(vase.activeSelf());
    // Two taps take the showcase through both states and back to its first one, so the vase would
    // have been hidden in one of them if it followed the switch.
    item("Showcase").CheckOnOff(false);
    item("Showcase").CheckOnOff(false);
    EXPECT_TRUE(vase.activeSelf());
}

// ---- Seats ------------------------------------------------------------------------------------

TEST_F(RoomTest, TheFirstFreeSeatIsHandedOutAndAFullSofaLeavesTheIndex) {
    Item& sofa = item("Sofa");
    Item& kid = item("Kid");
    // The item looking for a seat makes the call and keeps the index; the sofa just supplies the
    // list. The test marks seats as taken itself.
    EXPECT_EQ(kid.GetSeatEmpty(sofa), &sofa.seats[0]);
    EXPECT_EQ(kid.indexSeat(), 0);
    sofa.seats[0].seated = true;
    EXPECT_EQ(kid.GetSeatEmpty(sofa), &sofa.seats[1]);
    EXPECT_EQ(kid.indexSeat(), 1);
    sofa.seats[1].seated = true;
    // With no seat left the result is null but the index still names the last seat found, so
    // callers must test the pointer and not the index.
    EXPECT_EQ(kid.GetSeatEmpty(sofa), nullptr);
    EXPECT_EQ(kid.indexSeat(), 1);
}

// ---- Bins -------------------------------------------------------------------------------------

TEST_F(RoomTest, ABinThrowsOutOnlyALastItemThatLiesInIt) {
    Item& bin = item("Bin");
    Item& cup = item("Cup");
    Item& toy = item("Toy");
    // The order of the drops matters: the toy lands second and is therefore the last entry, the
    // one TakeOutBin() looks at.
    DropAt(cup, {8, 1});
    DropAt(toy, {8, 1});
    Settle();
    ASSERT_EQ(bin.itemPutOns.size(), 2u);
    toy.dataStatus->onBin = false;  // the last one is not flagged
    bin.TakeOutBin();
    // The cup below is not tried in the toy's place, so both entries remain and the cup stays
    // hidden in the bin.
    EXPECT_EQ(bin.itemPutOns.size(), 2u);
    EXPECT_FALSE(cup.node().activeSelf());
}

TEST_F(RoomTest, ABinThrowsItsLastItemOutOntoTheFloorWithinTheLandingHeights) {
    struct Case {
        float binY;
        float lowest;
        float highest;
    };
    // The cup lands 0.3 to 0.5 below the bin, held between -3 and 3.5. A bin at 6 would give 5.5
    // to 5.7 and is cut to 3.5; one at -3.2 would give -3.7 to -3.5 and is raised to -3; one at 0
    // stays within the limits and gives -0.5 to -0.3.
    for (const Case c : {Case{6, 3.5f, 3.5f}, Case{-3.2f, -3, -3}, Case{0, -0.5f, -0.3f}}) {
        Item& bin = item("Bin");
        Item& cup = item("Cup");
        // Each pass puts the bin back where the drop can hit it, and moves it to the tested height
        // once the cup lies inside.
        bin.transform().SetPosition({8, -3, 0});
        DropAt(cup, {8, 1});
        Settle();
        ASSERT_TRUE(cup.dataStatus->onBin);
        bin.transform().SetPosition({8, c.binY, 0});
        // Earlier drops have sorted the room too, so the count is saved here and just the one sort
        // after the throw is expected on top.
        const int sorts = room().sorts;
        bin.TakeOutBin();
        EXPECT_TRUE(cup.node().activeSelf());
        EXPECT_EQ(ContainerName(cup), "Floor");
        EXPECT_TRUE(bin.itemPutOns.empty());
        Frames(31);  // the half-second jump
        const float y = cup.transform().position().y;
        EXPECT_GE(y, c.lowest - 1e-4f) << c.binY;
        EXPECT_LE(y, c.highest + 1e-4f) << c.binY;
        // The landing point may lie up to 0.7 to either side, so x is checked against a range; the
        // small extra term absorbs float rounding.
        EXPECT_NEAR(cup.transform().position().x, 8, 0.7f + 1e-4f);
        EXPECT_FALSE(cup.dataStatus->onBin);
        EXPECT_EQ(room().sorts, sorts + 1);
    }
}

TEST_F(RoomTest, AnItemPickedMidJumpOutOfTheBinNoLongerLiesInIt) {
    Item& cup = item("Cup");
    DropAt(cup, {8, 1});
    Settle();
    item("Bin").TakeOutBin();
    // Ten frames are about a third of the jump, so the cup is still in the air when it is picked
    // up and has not landed to clear its flag.
    Frames(10);
    PickUp(cup);
    EXPECT_FALSE(cup.dataStatus->onBin);
    const engine::Vec3 held = cup.transform().position();
    // Long enough for the jump to have ended. If picking up had not stopped it, the cup would have
    // moved away from where it is held.
    Frames(30);
    EXPECT_EQ(cup.transform().position(), held);
}

// ---- Depth and sorting orders -----------------------------------------------------------------

TEST_F(RoomTest, ItemsAtOneHeightKeepTheirListOrderInDepth) {
    Item& table = item("Table");
    Item& cup = item("Cup");
    Item& book = item("Book");
    const float z = table.transform().position().z;
    // Each rank moves an item 0.001 further in front of the table. At equal heights the list
    // decides, so the cup as first entry gets one step and the book two.
    table.SortItem(table.itemPutOns);
    EXPECT_FLOAT_EQ(cup.transform().position().z, z - 0.001f);
    EXPECT_FLOAT_EQ(book.transform().position().z, z - 0.002f);
    // Swapping the entries without moving anything shows that the order comes from the list and
    // not from names or earlier depths.
    std::swap(table.itemPutOns[0], table.itemPutOns[1]);
    table.SortItem(table.itemPutOns);
    EXPECT_FLOAT_EQ(book.transform().position().z, z - 0.001f);
    EXPECT_FLOAT_EQ(cup.transform().position().z, z - 0.002f);
}

TEST_F(RoomTest, SortItemDropsEmptyEntriesAndRanksTheHighestFirst) {
    Item& table = item("Table");
    Item& cup = item("Cup");
    Item& book = item("Book");
    // The book is raised above the cup. By list order the cup would take the first step, so the
    // result below can come from the height alone.
    book.transform().SetPosition({-3.2f, -1.2f, 0});
    const size_t resting = table.itemPutOns.size();
    // An empty reference at the front must be removed by the sort, not followed, and the list must
    // shrink back to its real contents.
    table.itemPutOns.insert(table.itemPutOns.begin(), engine::Ref<Item>());
    table.SortItem(table.itemPutOns);
    EXPECT_EQ(table.itemPutOns.size(), resting);
    // Smaller z is nearer the viewer: the higher book takes the first step in front of the table,
    // and the lower cup is drawn before it.
    EXPECT_LT(book.transform().position().z, table.transform().position().z);
    EXPECT_LT(cup.transform().position().z, book.transform().position().z);
}

TEST_F(RoomTest, SetRenderReachesTheContentsAndWhatACharacterHolds) {
    Item& table = item("Table");
    table.SetRender(7, false);
    EXPECT_THAT(SortingOrders(item("Cup")), ::testing::Each(7));
    EXPECT_THAT(SortingOrders(table), ::testing::Each(7));

    Item& kid = item("Kid");
    Item& cup = item("Cup");
    DropAt(cup, {-7.3f, -2});  // into the left hand
    ASSERT_TRUE(cup.handHold());
    // With the flag set, what the character holds goes one order above the value passed, 501 for
    // 500; without it, the held item gets the same 500.
    kid.SetRender(500, true);
    EXPECT_THAT(SortingOrders(cup), ::testing::Each(501));
    kid.SetRender(500, false);
    EXPECT_THAT(SortingOrders(cup), ::testing::Each(500));
}

TEST_F(RoomTest, ActiveRenderSwitchesEverySpriteOfTheSubtree) {
    Item& table = item("Table");
    table.ActiveRender(false);
    // Resting items are children of their container's node, so this walk covers the contents as
    // well as the table's own sprites.
    for (auto* r : table.node().GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_FALSE(r->enabled());
    table.ActiveRender(true);
    for (auto* r : table.node().GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_TRUE(r->enabled());
}

// ---- Fading and small moves -------------------------------------------------------------------

TEST_F(RoomTest, AFadedItemIsHiddenWithItsDesignedColours) {
    Item& cup = item("Cup");
    auto* sprite = cup.node().GetComponentInChildren<engine::SpriteRenderer>();
    const engine::Color tint{0.2f, 0.6f, 0.9f, 0.8f};
    sprite->SetColor(tint);
    cup.Fade(0.5f);
    // Half of the fade, so the alpha has dropped but the item is not hidden yet.
    Frames(15);
    EXPECT_LT(sprite->alpha(), 0.8f);
    // The second fade begins from a half-faded colour. It must not take that for the designed one,
    // or the cup would come back paler than it was.
    cup.Fade(0.5f);  // again, mid-fade
    Frames(40);
    EXPECT_FALSE(cup.node().activeSelf());
    EXPECT_EQ(sprite->color(), tint);
    // Further frames show that no leftover of either fade still changes the colour once it has
    // been put back.
    Frames(10);
    EXPECT_EQ(sprite->color(), tint);
}

TEST_F(RoomTest, ResetItemTakesTheItemOutOfItsContainerButRemembersIt) {
    Item& cup = item("Cup");
    const size_t resting = item("Table").itemPutOns.size();
    cup.transform().SetLocalEulerAngles({0, 0, 30});
    cup.ResetItem();
    EXPECT_EQ(cup.node().parent(), nullptr);
    EXPECT_EQ(cup.transform().localEulerAngles(), engine::Vec3{});
    // The cup still names the table although the table's list and the node tree have let go of it,
    // so a remembered container does not prove that the item rests there.
    EXPECT_EQ(ContainerName(cup), "Table");
    EXPECT_EQ(item("Table").itemPutOns.size(), resting - 1);
}

TEST_F(RoomTest, DelayCanPickHoldsMachinesOffForAWhile) {
    Item& cup = item("Cup");
    // Set explicitly, so that the delay is the one thing that can make CanPick() answer false.
    cup.canPick = true;
    cup.DelayCanPick(0.5f);
    EXPECT_FALSE(cup.CanPick());
    // The half second is about thirty frames: twenty fall short of it, and the fifteen below bring
    // the total to thirty-five, past its end.
    Frames(20);
    EXPECT_FALSE(cup.CanPick());
    Frames(15);
    EXPECT_TRUE(cup.CanPick());
}

TEST_F(RoomTest, SetOffsetMoveMovesTheFirstSpriteBetweenOriginAndItsOffset) {
    Item& cup = item("Cup");
    engine::Transform& sprite = cup.node().Find("Body")->transform();
    // True puts the sprite at its local origin, and false moves it back out to its offset, 0.25
    // upwards for the cup.
    cup.SetOffsetMove(true);
    EXPECT_EQ(sprite.localPosition(), engine::Vec3{});
    cup.SetOffsetMove(false);
    EXPECT_NEAR(sprite.localPosition().y, 0.25f, 1e-5f);  // the offset found on the first frame
}

}  // namespace
}  // namespace game::fixtures
