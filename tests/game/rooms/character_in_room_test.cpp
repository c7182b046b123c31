// The real room character in a small dressing room
// (tests/game/rooms/data/scenes/DressingRoom.json): Kid (x -4, body around y -2, hands at x -4.8
// and -3.2, mouth at y -1.3) wearing the base shirt and pants of a three-costume catalogue, a dress
// lying at x 4, an apple and an umbrella; the rig fixture/dressable draws one part per worn
// costume.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/rooms/hand.h"
#include "game/rooms/item_character.h"
#include "game/rooms/item_clothes.h"
#include "tests/game/rooms/room_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

class CharacterInRoomTest : public RoomTest {
protected:
    CharacterInRoomTest() : RoomTest("DressingRoom") {}

    ItemCharacter& kid() const { return As<ItemCharacter>("Kid"); }
    CharacterSkin& look() const { return *kid().node().GetComponent<CharacterSkin>(); }
    // An empty slot gives an empty string, so a test can compare worn and missing costumes in the
    // same way.
    std::string Wears(CostumeType type) const {
        const Costume* costume = look().GetCostume(type);
        return costume ? costume->skin() : "";
    }
    std::vector<ItemClothes*> Garments() const { return world.FindComponents<ItemClothes>(); }
    std::string Animation() const {
        // The result is used without a null check, so the character must have a skeleton view in
        // its hierarchy.
        auto* view = kid().node().GetComponentInChildren<engine::SkeletonAnimation>();
        return std::string(view->currentAnimationName(0));
    }
};

TEST_F(CharacterInRoomTest, ADressOverShirtAndPantsDropsBothAsGarments) {
    // The starting clothes are asserted first; without them the empty slots further down would
    // prove nothing.
    ASSERT_EQ(Wears(CostumeType::Shirt), "shirt/avatar_1");
    ASSERT_EQ(Wears(CostumeType::Pant), "pant/avatar_1");
    // This is the point of Kid's body, so the dress is put on instead of landing on the floor.
    DropAt(item("Dress"), {-4, -2});
    Settle();

    EXPECT_EQ(Wears(CostumeType::Dress), "dress/dress_1");
    EXPECT_EQ(Wears(CostumeType::Shirt), "");
    EXPECT_EQ(Wears(CostumeType::Pant), "");
    EXPECT_EQ(kid().characterData()->costumes(), look().GetCostumesString())
        << "the record follows what it wears";

    // The exact list below also shows that the dress no longer lies about as a garment once it is
    // worn.
    std::vector<std::string> lying;
    for (ItemClothes* garment : Garments()) {
        EXPECT_TRUE(garment->node().activeInHierarchy());
        EXPECT_FALSE(garment->dataStatus->isWear);
        EXPECT_NEAR(garment->transform().position().y, kFloorY, 1e-4f);
        lying.push_back(garment->costumeName());
    }
    // Sorted because the order in which the world finds the garments is not part of what is
    // tested.
    std::ranges::sort(lying);
    EXPECT_EQ(lying, (std::vector<std::string>{"costume_pant_1", "costume_shirt_1"}));
    EXPECT_EQ(room().madeItems.size(), 1u) << "the second garment joins the room's items";
}

TEST_F(CharacterInRoomTest, ACostumeTheCatalogueLacksIsLeftOutAndTheRestIsDrawn) {
    CharacterInRoomData record;
    record.characterData = std::make_shared<CharacterData>();
    // One costume the catalogue has and one it lacks, so a single restore shows both outcomes.
    record.characterData->costumes() = std::vector<std::string>{"dress/dress_1", "hat/hat_404"};
    // Capturing starts before Restore, or the line about the missing costume would be lost.
    testing_support::LogCapture log;
    kid().Restore(record);

    // Each matching line adds 1, so the expected 1 rules out both silence and a repeated message.
    int mentions = 0;
    for (const auto& line : log.lines())
        mentions += line.text.find("hat/hat_404") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_EQ(Wears(CostumeType::Dress), "dress/dress_1");
    Frames(1);
    std::vector<engine::SkeletonPart> parts;
    kid().node().GetComponentInChildren<engine::SkeletonAnimation>()->CollectParts(parts);
    // The rig draws one part per worn costume beside the body. The unknown hat adds none, and
    // neither the base shirt nor the pants may remain, as either would make it 3.
    EXPECT_EQ(parts.size(), 2u) << "the body and the dress";
}

struct GripCase {
    const char* item;
    engine::Vec2 hand;
    bool left;
    engine::Vec2 local;
    // A NAN cannot be found with `==`, hence the std::isnan check in the test.
    float turn;  // NAN: its own turn kept
};

class HandGripTest : public CharacterInRoomTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(HandGripTest, AnItemReleasedOnAnEmptyHandIsHeldInItsGrip) {
    const GripCase& c = GetParam();
    Item& held = item(c.item);
    DropAt(held, c.hand);
    Settle();
    // Slot 0 is the left hand and slot 1 the right.
    ASSERT_EQ(kid().heldItems()[c.left ? 0 : 1], &held);
    EXPECT_EQ(held.itemContain(), &kid());
    const engine::Vec3 local = held.transform().localPosition();
    EXPECT_NEAR(local.x, c.local.x, 1e-4f);
    EXPECT_NEAR(local.y, c.local.y, 1e-4f);
    EXPECT_NEAR(local.z, Hand::kHeldDepth, 1e-6f);
    if (!std::isnan(c.turn)) {
        EXPECT_NEAR(held.transform().localEulerAngles().z, c.turn, 1e-3f);
    }
    // Both hands are asked, so an item that filled the two at once would be noticed.
    EXPECT_FALSE(kid().IsHandEmpty(c.left));
    EXPECT_TRUE(kid().IsHandEmpty(!c.left));
}

// The drop points are Kid's hands, x -4.8 for the left and -3.2 for the right. The umbrella
// appears twice because its grip depends on the hand: turned by 10 in the left, by 180 in the
// right, each with its own offset.
INSTANTIATE_TEST_SUITE_P(
    Grips, HandGripTest,
    ::testing::Values(GripCase{"Umbrella", {-4.8f, -2}, true, {0.2f, -0.7f}, 10},
                      GripCase{"Umbrella", {-3.2f, -2}, false, {0.55f, 0.7f}, 180},
                      GripCase{"Apple", {-4.8f, -2}, true, {0.5f, 0}, NAN}),
    [](const ::testing::TestParamInfo<GripCase>& grip) {
        // Test names must be unique and free of spaces; item and side give UmbrellaLeft,
        // UmbrellaRight and AppleLeft.
        return std::string(grip.param.item) + (grip.param.left ? "Left" : "Right");
    });

TEST_F(CharacterInRoomTest, FoodInTheMouthIsEatenIn1Point8SecondsAndThePoseReturnsAt2Point6) {
    DropAt(item("Apple"), {-4, -1.3f});
    EXPECT_EQ(Animation(), "eat");
    // The checks sit just around the two moments: at 1.7 s the apple is still there, at 1.9 s it
    // is gone while the pose goes on, and at 2.7 s the idle pose is back.
    Seconds(1.7f);
    EXPECT_NE(world.FindNode("Apple"), nullptr) << "still shrinking";
    Seconds(0.2f);
    EXPECT_EQ(world.FindNode("Apple"), nullptr);
    EXPECT_EQ(Animation(), "eat");
    Seconds(0.8f);
    EXPECT_EQ(Animation(), "idle");
}

}  // namespace
}  // namespace game::fixtures
