/*
 * Dresses dolls on a test rig and checks what reaches the skeleton: which skin fills a slot, what
 * colour it shows and how the node is scaled. A test takes a doll from the shared fixture, changes
 * it through EquipChar, Equip, Unequip or ColorItem, then reads back slots, saved names or
 * transform. The remaining tests cover turning saved names into outfits and drawing random ones
 * from a seeded generator. Flags on catalogue entries are set in the middle of a test, before the
 * call that has to notice them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/characters/character_outfit.h"
#include "game/characters/costume_manager.h"
#include "game/persistence/character_data.h"
#include "game/persistence/unlock_blocks.h"
#include "tests/game/characters/characters_fixture.h"
#include "tests/support/log_capture.h"

namespace characters_testing {
namespace {

using engine::Color;
using game::CostumeType;

// Which skin a slot's attachment came from: the test rig's skins place it at different heights.
float ShownAt(engine::Skeleton& skeleton, const char* slot) {
    // The slot itself must exist in the rig, since the result of FindSlot is used without a check;
    // only its attachment may be null. An empty slot gives -1, which none of the expected heights
    // equals.
    const engine::Attachment* attachment = skeleton.FindSlot(slot)->attachment();
    return attachment ? attachment->position.y : -1;
}

class SkinTest : public CharactersTest {};

TEST_F(SkinTest, CombinesBaseSkinsThenCostumesInTypeOrder) {
    engine::Node& doll = Doll();
    game::CharacterSkin& skin = SkinOf(doll);
    engine::Skeleton& skeleton = SkeletonOf(doll);
    EXPECT_EQ(skin.skinBase(), "base/body");

    skin.EquipChar({&CostumeOf("hair_a"), &CostumeOf("shirt_a")});
    // Two costumes put on by one EquipChar count as a single outfit change.
    EXPECT_EQ(ProfileOf(doll).outfitChanges, 1);
    EXPECT_FLOAT_EQ(ShownAt(skeleton, "body"), 0.1f);  // the extra base skin covers the body's
    EXPECT_FLOAT_EQ(ShownAt(skeleton, "hair"), 0.1f);
    EXPECT_NE(skeleton.FindSlot("sleeve")->attachment(), nullptr);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), nullptr);

    // A hat covers the hair slot it shares; a hat standing for nothing adds no skin.
    skin.Equip(CostumeOf("hat_a"), true, false);
    // Hair and hat both fill this slot and the hat's skin is combined later, so the height goes
    // from 0.1 to 0.9.
    EXPECT_FLOAT_EQ(ShownAt(skeleton, "hair"), 0.9f);
    // An outfit holds one costume per type, so this replaces hat_a and the hair's own attachment
    // comes back at 0.1.
    skin.Equip(CostumeOf("hat_none"), true, false);
    EXPECT_FLOAT_EQ(ShownAt(skeleton, "hair"), 0.1f);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), nullptr);

    // Taken off: not drawn, not saved.
    skin.Unequip(CostumeType::Shirt, true, false);
    EXPECT_EQ(skeleton.FindSlot("shirt")->attachment(), nullptr);
    // The hat that draws nothing is still worn, so its name is saved, while the shirt taken off
    // above leaves no name.
    EXPECT_EQ(skin.GetCostumesString(), (std::vector<std::string>{"hair/a", "hat/none"}));
}

TEST_F(SkinTest, TheBaseSkinFollowsTheCharacterKind) {
    engine::Node& doll = Doll();
    ProfileOf(doll).SetSkinType(game::SkinType::Teacher);
    // Called after the profile's kind has changed, so that the base skin is chosen from the new
    // kind.
    SkinOf(doll).SetSkinbase();
    EXPECT_EQ(SkinOf(doll).skinBase(), "base/other");
}

TEST_F(SkinTest, SlotGroupsTakeTheSkinToneAndRecolourableColours) {
    engine::Node& doll = Doll();
    game::CharacterSkin& skin = SkinOf(doll);
    engine::Skeleton& skeleton = SkeletonOf(doll);
    const Color red{1, 0, 0, 1};
    const Color white = Color::White();

    skin.EquipChar({&CostumeOf("skin_tan"), &CostumeOf("shirt_a"), &CostumeOf("hair_a")});
    // The skin tone is itself a costume: its colour tints the body slot.
    EXPECT_EQ(skeleton.FindSlot("body")->color(), CostumeOf("skin_tan").color());

    // Not recolourable: the chosen colour is kept but the shirt shows white.
    skin.ColorItem(CostumeType::Shirt, red);
    EXPECT_EQ(skeleton.FindSlot("shirt")->color(), white);
    // Only the flag changes here. The red chosen earlier is already stored, so no second ColorItem
    // for the shirt is needed.
    game::DataCostume::Get("shirt/a").isChangeColor = true;
    skin.ColorItem(CostumeType::Hair, red);  // any rebuild applies the shirt's again
    EXPECT_EQ(skeleton.FindSlot("shirt")->color(), red);
    EXPECT_EQ(skeleton.FindSlot("sleeve")->color(), red);
    EXPECT_EQ(skeleton.FindSlot("hair")->color(),
              white);  // a hair slot name the rig lacks is skipped

    // A shirt taken off leaves its colour for the next recolourable one.
    skin.Unequip(CostumeType::Shirt, true, false);
    EXPECT_EQ(skin.colorDict().at(CostumeType::Shirt), red);
    game::DataCostume::Get("shirt/b").isChangeColor = true;
    // No colour is chosen for shirt_b. It turns red because colours are stored by costume type,
    // not by costume.
    skin.Equip(CostumeOf("shirt_b"), true, false);
    EXPECT_EQ(skeleton.FindSlot("shirt")->color(), red);
}

TEST_F(SkinTest, BodySizeScalesTheSkinNode) {
    engine::Node& doll = Doll();
    Frames(1);  // its first frame sets the size at once
    game::CharacterSkin& skin = SkinOf(doll);
    // Held by reference, so each check below reads the node's current scale.
    const engine::Transform& look = skin.transform();
    const struct {
        const char* costume;
        // Each size is 1.3 times the one before: 1.0, then 1.3, then 1.3 * 1.3 = 1.69.
        float scale;
    } cases[] = {{"size_small", 1.0f}, {"size_medium", 1.3f}, {"size_large", 1.69f}};
    for (const auto& c : cases) {
        // No frame runs between this call and the checks, so EquipChar has to set the scale at
        // once, without a tween.
        skin.EquipChar({&CostumeOf(c.costume)});
        EXPECT_FLOAT_EQ(look.localScale().x, c.scale) << c.costume;
        EXPECT_FLOAT_EQ(look.localScale().z, c.scale) << c.costume;
    }
    EXPECT_FALSE(game::CharacterSkin::ScaleOf(3));

    // Tweened: on its way half-way through, there after 0.5 s.
    skin.Equip(CostumeOf("size_small"), true, true);
    Seconds(0.25f);
    EXPECT_NE(look.localScale().x, 1.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(look.localScale().y, 1.0f);
}

TEST_F(SkinTest, SavedNamesComeBackAsTheOutfitAndUnknownNamesKeepTheHair) {
    engine::Node& doll = Doll();
    game::CharacterData record;
    EXPECT_FALSE(game::GetCostumeDictFull(record));
    // A list that is present but empty counts the same as no list: there is no outfit to return.
    record.costumes() = std::vector<std::string>{};
    EXPECT_FALSE(game::GetCostumeDictFull(record));

    testing_support::LogCapture log;
    record.costumes() = std::vector<std::string>{"hair/a", "shirt/b", "", "gone/costume"};
    const std::optional<game::Outfit> full = game::GetCostumeDictFull(record);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Get(CostumeType::Hair), &CostumeOf("hair_a"));
    EXPECT_EQ(full->Get(CostumeType::Shirt), &CostumeOf("shirt_b"));
    EXPECT_EQ(full->size(), 2u);
    EXPECT_EQ(log.At(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "character outfit: no costume 'gone/costume' in the catalogue, left out"}));
    // The dress-up catalogue has no shirt/b; barber hairstyles are found as hair.
    record.costumes() = std::vector<std::string>{"shirt/b", "hair/barber"};
    const std::optional<game::Outfit> dressUp = game::GetCostumeDict(record);
    EXPECT_EQ(dressUp->Get(CostumeType::Shirt), nullptr);
    EXPECT_EQ(dressUp->Get(CostumeType::Hair), &CostumeOf("hair_barber"));

    record.costumes() = std::vector<std::string>{"hair/a", "gone/costume"};
    // The unknown name is dropped during the lookup, so it never reaches the skin: two names go in
    // and only hair/a is read back.
    SkinOf(doll).Equip(game::GetCostumeDictFull(record), false);
    EXPECT_FLOAT_EQ(ShownAt(SkeletonOf(doll), "hair"), 0.1f);
    EXPECT_EQ(SkinOf(doll).GetCostumesString(), (std::vector<std::string>{"hair/a"}));
}

TEST_F(SkinTest, RandomOutfitsDrawOnlyOpenCostumesOfTheRandomLists) {
    engine::Node& doll = Doll();
    const game::CharacterSkin& skin = SkinOf(doll);
    // Marked before the draws, so that a hat and a body size are among the costumes the unlock
    // check is there to catch.
    game::DataCostume::Get("hat/a").isReward = true;
    game::DataCostume::Get("size/small").isReward = true;
    const auto& random = game::CostumeManager::randomCostumes();
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // One draw could miss a wrong pick by luck, so many are made. Seeding each one lets a
        // failing draw be repeated.
        engine::Random::Seed(seed);
        const game::Outfit outfit = skin.GetRandomCostume(true, true, game::BodySize::Medium);
        for (const auto& [type, costume] : outfit.entries()) {
            ASSERT_TRUE(costume);
            EXPECT_TRUE(costume->isUnlocked()) << costume->skin();
            // Body sizes are drawn from a list of their own, so they are not looked up among the
            // random costumes.
            if (type != CostumeType::BodySize) {
                EXPECT_NE(std::find(random.begin(), random.end(), costume), random.end())
                    << costume->skin();
            }
        }
        // Skin and body size must be in every outfit drawn here; the other types are not required.
        EXPECT_NE(outfit.Get(CostumeType::Skin), nullptr);
        EXPECT_NE(outfit.Get(CostumeType::BodySize), nullptr);
    }
    // The same seed draws the same outfit; a fixed size takes that entry of the size list.
    engine::Random::Seed(7);
    // The auto makes a copy, which is needed because the outfit the entries belong to is a
    // temporary that ends with this statement.
    const auto first = skin.GetRandomCostume(false, false, game::BodySize::Large).entries();
    // The first draw moved the generator on, so it has to be seeded again before the two can be
    // compared.
    engine::Random::Seed(7);
    EXPECT_EQ(skin.GetRandomCostume(false, false, game::BodySize::Large).entries(), first);
    // Not seeded again on purpose: a fixed size must not depend on what is drawn.
    EXPECT_EQ(skin.GetRandomCostume(false, false, game::BodySize::Large).Get(CostumeType::BodySize),
              &CostumeOf("size_large"));
}

TEST_F(SkinTest, RandomColoursComeFromThePalette) {
    engine::Node& doll = Doll();
    engine::Random::Seed(3);
    const game::CostumeColors colors = SkinOf(doll).GetRandomColor();
    EXPECT_EQ(colors.size(), 7u);
    const auto& palette = game::CostumeManager::colors();
    // Only membership is checked, so two types may share a palette colour.
    for (const auto& [type, color] : colors)
        EXPECT_NE(std::find(palette.begin(), palette.end(), color), palette.end());
}

}  // namespace
}  // namespace characters_testing
