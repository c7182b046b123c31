// The character selection of the real dress scene: the carousel's panels, the saved slot and the
// delete button in step from the first frame, delete through the confirmation popup, and the
// locked slot that only an earned reward opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "game/characters/character.h"
#include "game/framework/delegate.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/screens/character_selection.h"
#include "game/screens/character_selection_slot.h"
#include "tests/game/screens/dress_scene_test.h"

namespace game::screens_testing {
namespace {

using Records = std::vector<std::optional<std::vector<std::string>>>;

// The slots the dress-up screen was opened for.
std::vector<int> s_opened;
// A free function, because the delegate takes its target as a template argument and so cannot
// carry a test's locals; hence the list at file level, which a test clears before it listens.
void RecordOpened(const EventCostumeChoiceStart& event) {
    s_opened.push_back(event.index);
}

// The helpers look everything up in the current world on each call instead of keeping pointers,
// since a test may open the scene several times and each Open builds a new world.
class CharacterSelectionTest : public DressSceneTest {
protected:
    [[nodiscard]] CharacterSelection& selection() const {
        return *world->FindComponent<CharacterSelection>();
    }
    [[nodiscard]] engine::HorizontalScrollSnap& snap() const {
        return *world->FindComponent<engine::HorizontalScrollSnap>();
    }
    [[nodiscard]] CharacterSelectionISlot& slot(int index) const {
        return *selection().slots().at(static_cast<size_t>(index));
    }
    [[nodiscard]] int slotCount() const { return static_cast<int>(selection().slots().size()); }
    // Find passes over inactive nodes, so a hidden button counts as not shown.
    [[nodiscard]] bool deleteShown() const { return Find("Delete") != nullptr; }
    // A sign that does not exist gives the same answer as a hidden one: false.
    [[nodiscard]] static bool Shows(const CharacterSelectionISlot& slot, const char* sign) {
        const engine::Node* node = slot.node().Find(std::string("Root/") + sign);
        return node && node->activeInHierarchy();
    }
    // The first tap on a slot at the side only brings it to the centre; a tap on the centred slot
    // does what the slot is for. The 60 frames give the glide a second to end.
    void TapSlot(int index, int after = 60) {
        Tap(engine::RectTransform::Require(*slot(index).node().Find("Card")), after);
    }
    // The delete button, then Yes on the confirmation popup.
    void Delete() {
        // The button must be showing: the result of Find is dereferenced unchecked.
        Tap(engine::RectTransform::Require(*Find("Delete")), 60);
        engine::Node* yes = Find("Yes");
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_NE(yes, nullptr) << "no confirmation popup";
        Tap(engine::RectTransform::Require(*yes), 60);
    }
    // The centred panel, the saved slot and the slot the selection thinks is centred agree.
    void ExpectInStep(int expected) const {
        EXPECT_EQ(snap().currentPanel(), expected);
        EXPECT_EQ(selection().curCharIndex(), expected);
        // Exactly one slot may accept a selection, the centred one.
        for (int i = 0; i < slotCount(); ++i)
            EXPECT_EQ(slot(i).canBeSelected(), i == expected) << "slot " << i;
    }
};

TEST_F(CharacterSelectionTest, AfterTheFirstFramesTheCentredSlotTheSavedSlotAndDeleteAgree) {
    struct Case {
        const char* what;
        Records records;
        int saved;
        int centred;
        bool deletable;
    };
    // The last case saves slot 7 with only two records: the selection is expected to fall back to
    // the last record, index 1, and not to the locked slot behind it at index 2.
    const std::vector<Case> cases{
        {"a made character", {kDressed, kDressedOther, std::nullopt}, 1, 1, true},
        {"an empty slot", {kDressed, std::nullopt, kDressedOther}, 1, 1, false},
        {"the last record", {kDressed, kDressedOther, kDressed}, 2, 2, true},
        {"past the records", {kDressed, std::nullopt}, 7, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.records, c.saved);
        ExpectInStep(c.centred);
        // The saved value itself has to be corrected, so a stored 7 reads as 1 after opening.
        EXPECT_EQ(DataCharacter::index(), c.centred);
        EXPECT_EQ(deleteShown(), c.deletable);
        // The data directory is the same for all cases; dropping the world and then the loaded
        // blocks makes the next case begin without objects of this one.
        world.reset();
        internal::LoadedBlocks::ForgetAll();
    }
}

TEST_F(CharacterSelectionTest, ThreeRecordsGiveFourPanelsAndTheLockedOneKeepsTheLastRecordSaved) {
    Open({kDressed, kDressedOther, kDressed}, 0);
    // One panel for each record plus the locked slot, which therefore sits at index 3.
    ASSERT_EQ(snap().panelCount(), 4);
    EXPECT_TRUE(slot(3).isLast());
    EXPECT_TRUE(Shows(slot(3), "Ads"));
    EXPECT_TRUE(deleteShown());

    TapSlot(3);  // not centred: the carousel glides there
    ExpectInStep(3);
    // The locked slot has no record to point at, so the saved index stops at 2 although the
    // selection's own index is 3.
    EXPECT_EQ(DataCharacter::index(), 2);
    EXPECT_FALSE(deleteShown());
    EXPECT_EQ(ads.rewardedShown, 0) << "centring the locked slot asks for no advertisement";
}

TEST_F(CharacterSelectionTest, DeleteEmptiesTheCentredSlotAndKeepsItAsACreateNewSlot) {
    Open({kDressed, kDressedOther, std::nullopt}, 1);
    // Holds the record across the delete, as a character standing in a room would. The checks
    // below need the list entry to become a different object: clearing this one in place would
    // undress the character in the room as well.
    const std::shared_ptr<CharacterData> inARoom = DataCharacter::Get(1);
    Delete();

    ASSERT_EQ(DataCharacter::count(), 3) << "the record stays in the list as an empty slot";
    EXPECT_FALSE(DataCharacter::Get(1)->costumes());
    EXPECT_EQ(DataCharacter::Get(0)->costumes(), kDressed) << "another character went";
    EXPECT_TRUE(Shows(slot(1), "CreateNew"));
    EXPECT_FALSE(Shows(slot(1), "Character"));
    EXPECT_FALSE(deleteShown());
    ExpectInStep(1);
    // A character of that record standing in a room keeps the look it has there.
    EXPECT_EQ(inARoom->costumes(), kDressedOther);

    // Saved: the next run finds the slot empty.
    world.reset();
    // Without this, Get could answer from the blocks still in memory and the check would say
    // nothing about what was saved.
    internal::LoadedBlocks::ForgetAll();
    EXPECT_FALSE(DataCharacter::Get(1)->costumes());
    EXPECT_EQ(DataCharacter::Get(0)->costumes(), kDressed);
}

TEST_F(CharacterSelectionTest, DeletingTheOnlyCharacterLeavesAnEmptySlotThatOpensTheDressUpScreen) {
    Open({kDressed}, 0);
    Delete();
    // The exact count is left open; what matters is that slot 0 still exists and is empty.
    ASSERT_GE(DataCharacter::count(), 1);
    EXPECT_FALSE(DataCharacter::Get(0)->costumes());
    EXPECT_TRUE(Shows(slot(0), "CreateNew"));
    EXPECT_FALSE(deleteShown());

    s_opened.clear();
    const auto listener = Delegate<const EventCostumeChoiceStart&>::Of<&RecordOpened>();
    StaticBus<EventCostumeChoiceStart>::Subscribe(listener);
    // Slot 0 is already centred, so a single tap is enough to open the screen.
    TapSlot(0);
    StaticBus<EventCostumeChoiceStart>::Unsubscribe(listener);
    EXPECT_EQ(s_opened, std::vector<int>{0});
}

// With two records the locked slot is index 2. finishEarned is read only for Answer::Later, where
// the test ends the advertisement itself; the other answers come at once.
TEST_F(CharacterSelectionTest, OnlyAnEarnedRewardOpensTheLockedSlotOnceForOneAdvertisement) {
    struct Case {
        const char* what;
        FakeAds::Answer answer;
        bool finishEarned;  // how the advertisement that waits ends
        bool unlocks;
    };
    const std::vector<Case> cases{
        {"watched to the end", FakeAds::Answer::Later, true, true},
        {"closed early", FakeAds::Answer::Later, false, false},
        {"failed to show", FakeAds::Answer::NotEarned, false, false},
        {"earned at once", FakeAds::Answer::Earned, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open({kDressed, kDressedOther}, 0);
        // Assigned in place, so the counters start from zero while the address given to the ads
        // front in the fixture's constructor stays the same.
        ads = FakeAds{};
        ads.answer = c.answer;
        TapSlot(2);  // centre the locked slot
        ASSERT_EQ(selection().curCharIndex(), 2);
        // Now centred, the slot asks for the advertisement.
        TapSlot(2);
        if (c.answer == FakeAds::Answer::Later) {
            // Must not ask for another one: rewardedShown is still expected to be 1 below.
            TapSlot(2);  // a second tap while the advertisement shows
            ads.Finish(c.finishEarned);
            Frames(30);
        }

        EXPECT_EQ(ads.rewardedShown, 1);
        // An unlock turns two records into three and adds a new locked slot behind them, so four
        // slots with the last at index 3. Without a reward it stays at two records and three
        // slots.
        const int records = c.unlocks ? 3 : 2;
        ASSERT_EQ(DataCharacter::count(), records);
        ASSERT_EQ(slotCount(), records + 1);
        for (int i = 0; i < slotCount(); ++i)
            EXPECT_EQ(slot(i).isLast(), i == records) << "slot " << i;
        if (c.unlocks) {
            // The reward buys an empty slot, not a character.
            EXPECT_FALSE(DataCharacter::Get(2)->costumes());
            EXPECT_TRUE(Shows(slot(2), "CreateNew"));
            EXPECT_FALSE(Shows(slot(2), "Ads"));
            EXPECT_TRUE(Shows(slot(3), "Ads"));
        } else {
            EXPECT_TRUE(Shows(slot(2), "Ads"));
        }
        world.reset();
        internal::LoadedBlocks::ForgetAll();
    }
}

}  // namespace
}  // namespace game::screens_testing
