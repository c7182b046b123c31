/*
 * Checks the costume catalogue: which costumes each lookup finds, what the player's first
 * character wears, when a costume counts as locked, and whether the shipped costumes fit the
 * shipped rig. CostumeManager is queried through static functions that answer from the catalogue
 * made in the test's world, so the catalogue has to be instantiated before the queries. Results
 * are compared with the costumes that CostumeOf finds by node path, which does not depend on the
 * indexes under test. The last fixture swaps the small test content for the game's own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/characters/costume_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/characters/skin_manager.h"
#include "game/persistence/data_character.h"
#include "game/persistence/unlock_blocks.h"
#include "game/persistence/v_data_block.h"
#include "tests/game/characters/characters_fixture.h"
#include "tests/support/log_capture.h"

namespace characters_testing {
namespace {

using game::CostumeManager;
using game::CostumeType;

// Compares lists by node name rather than by skin, because two costumes may share a skin. The
// names tell a copy from its original and also show the order.
std::vector<std::string> NodeNames(const CostumeManager::Costumes& list) {
    std::vector<std::string> names;
    for (const auto& costume : list)
        names.push_back(costume->node().name());
    return names;
}

class CatalogueTest : public CharactersTest {};

TEST_F(CatalogueTest, IndexesKeepTheFirstOfADuplicateSkinAndLeaveOutWhatTheRigCannotDraw) {
    // Has to exist before the catalogue is made, since the errors are logged while the indexes are
    // built.
    testing_support::LogCapture log;
    Catalogue();

    // The copy is logged once and loses the skin index, but keeps its place in its type's list.
    EXPECT_EQ(CostumeManager::GetCostume("shirt/a"), &CostumeOf("shirt_a"));
    const auto errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "CostumeManager: the rig 'test/doll' has no skin 'shirt/ghost', left out: "
              "costume_shirt_ghost");
    EXPECT_EQ(errors[1], "CostumeManager: a costume with the same skin is already listed: shirt/a");
    // The dress-up catalogue's entries, then the full list's (the referenced one first).
    EXPECT_EQ(NodeNames(CostumeManager::GetCostumesByType(CostumeType::Shirt)),
              (std::vector<std::string>{"costume_shirt_a", "costume_shirt_a_copy",
                                        "costume_shirt_b", "costume_shirt_a"}));
    // A costume whose skin the rig lacks is missing from the full index as well, so a lookup gives
    // null instead of a costume that cannot be drawn.
    EXPECT_EQ(CostumeManager::GetCostume("shirt/ghost"), nullptr);
    EXPECT_EQ(CostumeManager::GetCostumeFull("shirt/ghost"), nullptr);
    // The random choice offers a single shirt, although the type list above has four entries.
    EXPECT_EQ(CostumeManager::GetRandomCostumeByType(CostumeType::Shirt).size(), 1u);

    // This shirt is in the full list only: the dress-up lookup misses it and the full lookup finds
    // it. The barber's hair is likewise reached through its own lookup and not through GetCostume.
    EXPECT_EQ(CostumeManager::GetCostume("shirt/b"), nullptr);
    EXPECT_EQ(CostumeManager::GetCostumeFull("shirt/b"), &CostumeOf("shirt_b"));
    EXPECT_EQ(CostumeManager::GetCostume("hair/barber"), nullptr);
    EXPECT_EQ(CostumeManager::GetHairCostume("hair/barber"), &CostumeOf("hair_barber"));
    EXPECT_EQ(CostumeManager::GetBaseCostume(CostumeType::Hair), &CostumeOf("hair_a"));
    // A type without a base costume gives null, so callers have to check before using the result.
    EXPECT_EQ(CostumeManager::GetBaseCostume(CostumeType::Hat), nullptr);
    EXPECT_EQ(CostumeManager::GetNamesByCostumes(CostumeManager::baseCostume()),
              (std::vector<std::string>{"size/medium", "skin/tan", "hair/a", "shirt/a"}));
    EXPECT_EQ(NodeNames(CostumeManager::FixedCostumes(game::SkinType::Teacher)),
              (std::vector<std::string>{"costume_size_large", "costume_hair_b"}));
    EXPECT_TRUE(CostumeManager::FixedCostumes(game::SkinType::Avatar).empty());

    // A type nobody wears: an empty list, the same one every time.
    CostumeManager::Costumes& wings = CostumeManager::GetCostumesByType(CostumeType::Wing);
    EXPECT_TRUE(wings.empty());
    // Compares addresses, not contents: the function returns a reference that callers may keep, so
    // asking again for an empty type must not produce another list.
    EXPECT_EQ(&CostumeManager::GetCostumesByType(CostumeType::Wing), &wings);
}

TEST_F(CatalogueTest, ThePlayersFirstCharacterWearsTheBaseOutfit) {
    Catalogue();
    // The order matters: the catalogue supplies the base costume names, and the first record takes
    // its outfit from them when the block is read. Forgetting the blocks makes sure that reading
    // happens after the catalogue is there.
    game::internal::LoadedBlocks::ForgetAll();  // the character block is first read now
    const auto& records = game::DataCharacter::dataCharacterCustoms();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0]->costumes().value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"size/medium", "skin/tan", "hair/a", "shirt/a"}));
    // The base names are static and outlive this test's world. Left in place, they would dress the
    // first character of a later test.
    game::DataCharacter::SetBaseCostumeNames({});
}

TEST_F(CatalogueTest, LocksComeFromTheCostumeRecord) {
    game::Costume& hat = CostumeOf("hat_a");
    // Never named by the remote table: open, no reward, not recolourable.
    EXPECT_TRUE(hat.isUnlocked());
    EXPECT_FALSE(hat.isReward());
    EXPECT_FALSE(hat.isChangeColor());

    // Being a reward is what locks a costume. The flag is written straight into the record that
    // the costume reads.
    game::DataCostume::Get("hat/a").isReward = true;
    EXPECT_FALSE(hat.isUnlocked());
    hat.data().Unlock();
    // The unlock must be remembered apart from the reward flag, or setting the flag again would
    // take an earned costume away from the player.
    game::DataCostume::Get("hat/a").isReward = true;  // the table applied again
    EXPECT_TRUE(hat.isUnlocked());
    EXPECT_EQ(hat.shortId(), "hat_a");
}

TEST_F(CatalogueTest, RandomNotUnlockedShufflesTheSharedTypeList) {
    Catalogue();
    // Makes this the only locked hair, so each seed has to return it. What varies between seeds is
    // the order of the list, not the result.
    game::DataCostume::Get("hair/b").isReward = true;
    // A reference, not a copy: each pass reads the order the call has just left in the shared
    // list. Code that holds this list must not count on its order across such a call.
    const CostumeManager::Costumes& hair = CostumeManager::GetCostumesByType(CostumeType::Hair);
    std::set<std::vector<std::string>> orders;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(CostumeManager::GetRandomNotUnlocked(CostumeType::Hair), &CostumeOf("hair_b"));
        orders.insert(NodeNames(hair));
    }
    // Eight seeds that all left the same order would put one entry in the set, so two or more show
    // that the list was really rearranged.
    EXPECT_GT(orders.size(), 1u);  // the list readers see is the shuffled one
    // No shirt was made a reward, so there is nothing locked to pick and the result is null.
    EXPECT_EQ(CostumeManager::GetRandomNotUnlocked(CostumeType::Shirt), nullptr);
}

TEST(CostumeTypeHelperTest, TypesAscendAndNoneButtons) {
    EXPECT_TRUE(std::is_sorted(game::CostumeTypeHelper::types.begin(),
                               game::CostumeTypeHelper::types.end()));
    EXPECT_EQ(game::CostumeTypeHelper::Name(CostumeType::Eyebrow), "Eyebrow");
    EXPECT_EQ(game::AdsTabName(game::AdsTab::Glass), "Glass");
    const struct {
        CostumeType type;
        bool none;
    } cases[] = {{CostumeType::Glasses, false},      {CostumeType::Hat, false},
                 {CostumeType::Hair, false},         {CostumeType::Coat, true},
                 {CostumeType::Shoes, true},         {CostumeType::Unset, true},
                 {static_cast<CostumeType>(5), true}};
    for (const auto& c : cases)
        EXPECT_EQ(game::CostumeTypeHelper::IsNone(c.type), c.none) << static_cast<int>(c.type);
}

// The shipped catalogue against the shipped rig.
class ShippedCatalogueTest : public CharactersTest {
protected:
    // The base constructor has already pointed the content root at the test data, so this must run
    // after it. The shipped path was saved before that switch.
    ShippedCatalogueTest() { engine::Content::SetRoot(shippedContent); }
};

TEST_F(ShippedCatalogueTest, EveryCostumeAndBaseSkinIsInTheRig) {
    testing_support::LogCapture log;
    Make("characters/costume_catalogue");
    // Building the catalogue logs an error for a skin the rig lacks and for a duplicate, so an
    // empty log covers both. The next check rules out a catalogue that logs nothing because it is
    // empty.
    EXPECT_TRUE(log.At(engine::LogLevel::Error).empty());
    EXPECT_FALSE(CostumeManager::costumeFulls().empty());

    const auto rig = engine::Rigs::Load("character/human");
    for (int kind = 0; kind < 26; ++kind) {
        const std::string* base = game::SkinManager::GetSkinBaseString(game::SkinType(kind));
        // Ends the test on null, since the next check dereferences the pointer.
        ASSERT_NE(base, nullptr);
        EXPECT_NE(rig->FindSkin(*base), nullptr) << kind;
        const auto& outfit = CostumeManager::FixedCostumes(game::SkinType(kind));
        // Kind 0 must have no fixed outfit and kinds 1 to 25 must each have one. Those outfits
        // also need a body size among their costumes.
        EXPECT_EQ(outfit.empty(), kind == 0) << kind;
        if (kind > 0) {
            EXPECT_TRUE(std::any_of(outfit.begin(), outfit.end(), [](const auto& c) {
                return c->type() == CostumeType::BodySize;
            })) << kind;
        }
    }
    // A random outfit always finds a skin tone and the three body sizes in order.
    EXPECT_FALSE(CostumeManager::GetRandomCostumeByType(CostumeType::Skin).empty());
    const auto& sizes = CostumeManager::GetCostumesByType(CostumeType::BodySize);
    // Guards the indexing below. The loop then requires position and size to agree: entry 0 has
    // size 0, entry 2 has size 2.
    ASSERT_GE(sizes.size(), 3u);
    for (int size = 0; size < 3; ++size)
        EXPECT_EQ(sizes[static_cast<size_t>(size)]->size(), size);
    // Everything the full list holds is found again by its skin name: saved characters dress.
    for (const auto& costume : CostumeManager::costumeFulls())
        EXPECT_NE(CostumeManager::GetCostumeFull(costume->skin()), nullptr) << costume->skin();
}

}  // namespace
}  // namespace characters_testing
