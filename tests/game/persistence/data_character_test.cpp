// The player's characters: the first launch, the free empty slots at every launch, and the slot
// operations.
#include "game/persistence/data_character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/persistence/persistence_fixture.h"

namespace {

using game::CharacterData;
using game::DataCharacter;
using game::SkinType;
using testing::ElementsAre;

using Names = std::vector<std::string>;

// Starts from a first launch and checks the slot list that DataCharacter builds when it is first
// asked for, not when the fixture is constructed. That is why a test can still replace the costume
// and free-slot providers in its first lines. Slots turns the list into text for comparison,
// Wearing makes a record to put in a slot, and SaveAndRestart moves on to the next launch. The
// providers are static, so the destructor clears them for the next test.
class DataCharacterTest : public persistence_testing::PersistenceTest {
protected:
    DataCharacterTest() {
        DataCharacter::SetBaseCostumeNames([] { return Names{"body_medium", "hair_1", "eye_1"}; });
        DataCharacter::SetNumberCustomCharFree({});
    }
    ~DataCharacterTest() override {
        DataCharacter::SetBaseCostumeNames({});
        DataCharacter::SetNumberCustomCharFree({});
    }

    // The slots as text: the costumes of each record, "-" for an empty slot.
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (const auto& record : DataCharacter::dataCharacterCustoms()) {
            std::string text;
            // A record without a costume list is an empty slot and gives "-", while a list with no
            // names in it gives "", so the two cases stay apart.
            if (!record->costumes()) text = "-";
            for (const std::string& name : record->costumes().value_or(Names{}))
                text += (text.empty() ? "" : " ") + name;
            slots.push_back(text);
        }
        return slots;
    }
    static std::shared_ptr<CharacterData> Wearing(Names names) {
        auto record = std::make_shared<CharacterData>();
        record->costumes() = std::move(names);
        return record;
    }
    void SaveAndRestart() {
        // A failed ASSERT leaves just this helper, so the test goes on without the restart.
        ASSERT_TRUE(DataCharacter::Save());
        Restart();
    }
};

TEST_F(DataCharacterTest, AFirstLaunchMakesOneCharacterInTheBaseOutfitAndAFreeSlot) {
    EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "-"));
    EXPECT_EQ(DataCharacter::count(), 2);
    EXPECT_EQ(DataCharacter::index(), 0);
    const auto first = DataCharacter::Get(0);
    EXPECT_EQ(first->id(), 0);
    EXPECT_EQ(first->skinType(), SkinType::Avatar);
    EXPECT_FALSE(first->typeWithColor().has_value());
    EXPECT_TRUE(DataCharacter::dataCharacterFreeStyles().empty());
}

// The first character gets an empty list, not an absent one, so it does not count as a free slot
// and one is still added after it.
TEST_F(DataCharacterTest, WithoutTheCatalogueTheFirstCharacterWearsNothing) {
    DataCharacter::SetBaseCostumeNames({});
    EXPECT_THAT(Slots(), ElementsAre("", "-"));
}

TEST_F(DataCharacterTest, LaunchesTopTheEmptySlotsUpInsteadOfAddingMore) {
    for (int launch = 0; launch < 3; ++launch) {
        EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "-")) << launch;
        SaveAndRestart();
    }
    // Filling slot 1 uses up the free slot, so the next launch grows the list from two to three.
    DataCharacter::Set(Wearing({"hair_2"}), 1);
    SaveAndRestart();
    EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "hair_2", "-"));
    EXPECT_EQ(DataCharacter::index(), 1);
}

TEST_F(DataCharacterTest, TheRemoteNumberOfFreeSlotsIsMetButNothingIsTakenAway) {
    DataCharacter::SetNumberCustomCharFree([] { return 3; });
    EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "-", "-", "-"));
    SaveAndRestart();
    // Three slots are already empty, which covers the one asked for, so nothing is added or
    // removed.
    DataCharacter::SetNumberCustomCharFree([] { return 1; });
    EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "-", "-", "-"));
}

// The stored index 0 is replaced by 2, the last slot with costumes. Two slots are empty already,
// so loading adds none.
TEST_F(DataCharacterTest, TheCurrentSlotIsTheLastWearingCostumes) {
    WriteBlockText("Game.DataCharacter", R"({"_index": 0, "_dataCharacterCustoms": [
        {"_costumes": ["a"]}, {"_costumes": null}, {"_costumes": ["b"]}, {"_costumes": null}]})");
    EXPECT_EQ(DataCharacter::index(), 2);
    EXPECT_THAT(Slots(), ElementsAre("a", "-", "b", "-"));
}

TEST_F(DataCharacterTest, WithNoCharacterWearingCostumesTheCurrentSlotStays) {
    WriteBlockText("Game.DataCharacter",
                   R"({"_index": 1, "_dataCharacterCustoms": [{"_id": 0}, {"_id": 0}]})");
    EXPECT_EQ(DataCharacter::index(), 1);
    EXPECT_EQ(DataCharacter::count(), 2);
}

TEST_F(DataCharacterTest, SlotsAreReachedByIndexOrByTheCurrentSlot) {
    DataCharacter::SetIndex(1);
    EXPECT_EQ(DataCharacter::Get(-1), DataCharacter::Get(1));
    EXPECT_EQ(DataCharacter::Get(DataCharacter::count()), nullptr);
    // SetIndex accepts a slot that does not exist, and Get(-1), which means the current slot, then
    // answers null.
    DataCharacter::SetIndex(5);
    EXPECT_EQ(DataCharacter::Get(-1), nullptr);
    DataCharacter::SetIndex(1);

    DataCharacter::Set(Wearing({"x"}), -1);
    EXPECT_THAT(Slots(), ElementsAre("body_medium hair_1 eye_1", "x"));

    const auto made = DataCharacter::CreateNew();
    EXPECT_EQ(DataCharacter::Get(2), made);
    EXPECT_FALSE(made->costumes().has_value());
    EXPECT_FALSE(made->typeWithColor().has_value());
    EXPECT_EQ(made->skinType(), SkinType::Avatar);
}

TEST_F(DataCharacterTest, RemovingASlotMovesTheLaterOnesUpAndKeepsTheCurrentIndex) {
    DataCharacter::Set(Wearing({"b"}), 1);
    DataCharacter::CreateNew()->costumes() = Names{"c"};
    DataCharacter::SetIndex(2);
    DataCharacter::Remove(0);
    EXPECT_THAT(Slots(), ElementsAre("b", "c"));
    // The index still says 2 although two slots are left, so it is set to 1 before Remove(-1) uses
    // it.
    EXPECT_EQ(DataCharacter::index(), 2);
    DataCharacter::SetIndex(1);
    DataCharacter::Remove(-1);
    EXPECT_THAT(Slots(), ElementsAre("b"));
}

// In builds with NDEBUG the macro just runs the statement without expecting a death, so these
// calls must also return normally there.
TEST_F(DataCharacterTest, SlotsThatDoNotExistAreRefused) {
    EXPECT_DEBUG_DEATH(DataCharacter::Remove(7), "existing slot");
    EXPECT_DEBUG_DEATH(DataCharacter::Set(Wearing({"x"}), 7), "existing slot");
}

TEST_F(DataCharacterTest, ACharacterKeptInBothListsComesBackAsOne) {
    const auto first = DataCharacter::Get(0);
    DataCharacter::dataCharacterFreeStyles().push_back(first);
    SaveAndRestart();
    // Compares pointers, not contents: the block has to come back with one object in both lists.
    EXPECT_EQ(DataCharacter::dataCharacterFreeStyles().at(0), DataCharacter::Get(0));
}

}  // namespace
