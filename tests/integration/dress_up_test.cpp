// The Dress scene from content/, played headless through touches on its screens: a new
// character dressed through every costume tab, recoloured, dragged onto, shuffled and saved,
// then found on the House selection bar and again after a relaunch; locked costumes and tabs
// against every answer of a rewarded advertisement; shuffle and back in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_character.h"
#include "game/persistence/unlock_blocks.h"
#include "game/persistence/v_data_block.h"
#include "game/screens/character_dress_effect.h"
#include "game/screens/costume_choice.h"
#include "game/screens/costume_choice_button_character_shuffle.h"
#include "game/screens/costume_choice_character.h"
#include "game/screens/costume_choice_item.h"
#include "game/screens/costume_choice_tab_item.h"
#include "game/screens/costume_choice_vertical_tab_item.h"
#include "game/screens/costume_color.h"
#include "game/sdk/ads_manager.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "tests/support/fake_ads.h"
#include "tests/support/temp_data_directory.h"

namespace {

using engine::Vec2;
using game::AdsTab;
using game::CostumeType;

// Plays the Dress scene by stepping an engine::World one frame at a time and pushing touches into
// its input system, then compares what the preview wears, what the character's record holds and
// which buttons are showing. Advertisements are answered by a fake that also counts the requests,
// so a test can tell a refused unlock from one that was not asked for. Quit followed by Launch
// stands for a relaunch, with the save files as the link between the two runs. Waits are counted
// in frames of this length: 30 are half a second.
constexpr float kFrame = 1.0f / 60.0f;

// A rewarded advertisement that is watched to the end, fails to show, or is closed early.
enum class AdAnswer { Watched, Failed, ClosedEarly };

// Counts the tab events the grid hears.
struct TabEvents {
    // Counting starts here, so events posted before the object is made are not included.
    TabEvents() {
        game::StaticBus<game::EventCostumeChoiceTabItem>::Subscribe<&TabEvents::On>(*this);
    }
    ~TabEvents() {
        game::StaticBus<game::EventCostumeChoiceTabItem>::Unsubscribe<&TabEvents::On>(*this);
    }
    // The bus subscription is tied to this one object: a copy would hear nothing, yet its
    // destructor would still unsubscribe.
    TabEvents(const TabEvents&) = delete;
    TabEvents& operator=(const TabEvents&) = delete;
    void On(const game::EventCostumeChoiceTabItem&) { ++count; }
    int count = 0;
};

// Holds the world under test and the process-wide state around it: the loaded save blocks, the
// advertisement manager and the remote configuration. These outlive a single test, so the
// constructor sets up the first two and the destructor puts the configuration back. The helpers
// find screens, tabs and buttons in the current world, so the references they return must not be
// used after Quit.
class DressUpTest : public ::testing::Test {
protected:
    // Blocks loaded by an earlier test are dropped first, so that this one starts from its own
    // empty data directory.
    DressUpTest() {
        game::internal::LoadedBlocks::ForgetAll();
        AnswerAds(AdAnswer::Watched);
        game::VantleAdsSdk::SetManager(&ads);
    }
    // The world goes first, while the fake advertisements and the data directory it may use still
    // exist. The manager pointer is cleared before the ads member it points to is destroyed.
    ~DressUpTest() override {
        world.reset();
        game::RemoteConfig::CONFIG.isShowAdsTabItem = remoteAsksForTabAds;
        game::VantleAdsSdk::SetManager(nullptr);
        game::internal::LoadedBlocks::ForgetAll();
    }

    // A new run of the game opening a scene: only the files of the runs before remain.
    void Launch(const char* scene) {
        // The new world is built before the assignment destroys an old one, so call Quit before
        // launching again or two worlds exist at once.
        world = std::make_unique<engine::World>();
        const engine::SceneLoadResult loaded =
            world->System<engine::SceneManager>().LoadScene(scene);
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // goes on after the failure is recorded.
        ASSERT_TRUE(loaded) << loaded.error;
        Frames(60);
    }
    void Quit() {
        // The quit is announced while the world still exists to react to it; dropping the loaded
        // blocks afterwards makes the next Launch read from the files.
        world->NotifyQuit();
        world.reset();
        game::internal::LoadedBlocks::ForgetAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(kFrame);
    }
    [[nodiscard]] engine::InputSystem& input() { return world->System<engine::InputSystem>(); }
    // Press and release fall in separate frames, so a tap costs two frames; the same-frame test
    // below cannot use it for that reason.
    void Tap(Vec2 at, int finger = 0) {
        input().PushPointerDown(finger, at);
        Frames(1);
        input().PushPointerUp(finger, at);
        Frames(1);
    }
    // The rectangle is read at the time of the call, so the point follows a button that has been
    // scrolled.
    [[nodiscard]] static Vec2 CentreOf(const engine::Component& component) {
        return engine::RectTransform::Require(component.node()).screenRect().center();
    }
    void TapOn(const engine::Component& component) {
        Tap(CentreOf(component));
        Frames(30);
    }

    // The player opens the dress-up screen on the centred slot, or first centres the next one.
    void OpenCentredSlot() {
        // The centre of a 1280-pixel-wide screen; the next slot is reached 400 pixels to its
        // right, at 1040.
        Tap({640, 300});
        Frames(40);
    }
    void OpenNextSlot() {
        Tap({1040, 300});
        Frames(60);
        OpenCentredSlot();
    }

    // Passing true takes in hidden nodes as well, so isOpen() can be asked after the screen has
    // closed. The result is dereferenced unchecked, so a scene with this screen must be loaded.
    [[nodiscard]] game::CostumeChoice& screen() const {
        return *world->FindComponent<game::CostumeChoice>(true);
    }
    [[nodiscard]] game::CharacterSkin& preview() const {
        return *world->FindComponent<game::CostumeChoiceCharacter>(true)->character();
    }
    [[nodiscard]] game::CostumeChoiceTabItem& tab(CostumeType type) const {
        for (auto* found : world->FindComponents<game::CostumeChoiceTabItem>(true))
            if (found->costumeType() == type) return *found;
        // The function has to return a reference, so with nothing to return it records which tab
        // was wanted and then ends the process.
        ADD_FAILURE() << "no tab " << game::CostumeTypeHelper::Name(type);
        std::abort();
    }
    // The costume buttons showing now, in grid order.
    [[nodiscard]] std::vector<game::CostumeChoiceItem*> shownButtons() const {
        // Without the true argument the search leaves out hidden buttons, unlike button() below.
        std::vector<game::CostumeChoiceItem*> shown;
        for (auto* button : world->FindComponents<game::CostumeChoiceItem>())
            shown.push_back(button);
        return shown;
    }
    [[nodiscard]] game::CostumeChoiceItem& button(const std::string& skin) const {
        // A button may have no costume assigned, so that is checked before its skin is compared.
        for (auto* found : world->FindComponents<game::CostumeChoiceItem>(true))
            if (found->costume() && found->costume()->skin() == skin) return *found;
        ADD_FAILURE() << "no button " << skin;
        std::abort();
    }
    // The designer's strip: the accessories each have a page of their own, the rest share one.
    [[nodiscard]] static AdsTab StripTabOf(CostumeType type) {
        switch (type) {
            case CostumeType::Glasses:
                return AdsTab::Glass;
            case CostumeType::Hat:
            case CostumeType::Mask:
                return AdsTab::Hat;
            case CostumeType::Tie:
                return AdsTab::Tie;
            case CostumeType::Bag:
                return AdsTab::Bag;
            case CostumeType::Wing:
                return AdsTab::Wing;
            // Hair, shoes and the cloak are among the types that end up here, on the shared page.
            default:
                return AdsTab::None;
        }
    }
    [[nodiscard]] game::CostumeChoiceVerticalTabItem& stripTab(AdsTab which) const {
        for (auto* found : world->FindComponents<game::CostumeChoiceVerticalTabItem>(true))
            if (found->tab() == which) return *found;
        ADD_FAILURE() << "no strip tab " << game::AdsTabName(which);
        std::abort();
    }
    // Opens the tab's page of the strip when it is not showing, slides the page's column until
    // the tab is inside it, then taps it.
    void OpenTab(CostumeType type) {
        const engine::Component& target = tab(type);
        // The strip is tapped just when the tab is hidden, because a tap on a locked strip tab
        // asks for an advertisement and would upset the tests' counts.
        if (!target.node().activeInHierarchy()) TapOn(stripTab(StripTabOf(type)));
        // A tab below y 650 is at or past the lower edge of the 720-pixel screen, where a tap
        // could miss it. The finger travels 300 pixels up on each try, and the limit of 12 ends
        // the loop if the column stops moving.
        for (int tries = 0; tries < 12 && CentreOf(target).y > 650; ++tries) {
            DragSlowly({590, 560}, {590, 260});
            Frames(30);
        }
        // The same in the other direction, for a tab that lies above the top of the column.
        for (int tries = 0; tries < 12 && CentreOf(target).y < 60; ++tries) {
            DragSlowly({590, 200}, {590, 500});
            Frames(30);
        }
        TapOn(target);
    }
    void DragSlowly(Vec2 from, Vec2 to, int steps = 20, int finger = 0) {
        input().PushPointerDown(finger, from);
        Frames(1);
        // The moves are evenly spaced and the last lands exactly on the target: from y 560 to 260
        // in 20 steps the finger goes 15 pixels a frame, to 545, 530 and so on down to 260. The
        // cast keeps the fraction from being cut to zero by integer division.
        for (int i = 1; i <= steps; ++i) {
            input().PushPointerMove(finger, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        // The finger rests at the end for ten frames before it lifts, so the release does not
        // follow straight after a movement.
        Frames(10);
        input().PushPointerMove(finger, to);
        Frames(1);
        input().PushPointerUp(finger, to);
        Frames(1);
    }

    [[nodiscard]] static std::shared_ptr<game::CharacterData> record(int index) {
        return game::DataCharacter::Get(index);
    }
    [[nodiscard]] static std::vector<std::string> savedCostumes(int index) {
        // A missing record or costume list reads as an empty outfit. The list is returned as a
        // copy, so one kept from before a step is not changed by that step.
        auto data = record(index);
        return data && data->costumes() ? *data->costumes() : std::vector<std::string>{};
    }
    // A missing record, a record without colours and a type without a colour all give nullopt, so
    // a comparison with an expected colour fails instead of crashing.
    [[nodiscard]] static std::optional<engine::Color> savedColour(int index, CostumeType type) {
        auto data = record(index);
        if (!data || !data->typeWithColor()) return std::nullopt;
        auto found = data->typeWithColor()->find(type);
        if (found == data->typeWithColor()->end()) return std::nullopt;
        return found->second;
    }

    // Declared first, so the directory exists before the constructor body runs and is removed
    // after the other members are gone.
    testing_support::TempDataDirectory data;
    // The rewarded advertisement of the next request.
    void AnswerAds(AdAnswer answer) {
        using Answer = testing_support::FakeAds::Answer;
        // Failed makes the advertisement not ready, so none is shown; ClosedEarly shows one that
        // earns nothing; Watched shows one that earns the reward.
        ads.answer = answer == AdAnswer::Watched ? Answer::Earned : Answer::NotEarned;
        ads.rewardedReady = answer != AdAnswer::Failed;
    }

    testing_support::FakeAds ads;
    // Read while the fixture is being built, before a test can change the setting, and written
    // back by the destructor.
    const bool remoteAsksForTabAds = game::RemoteConfig::CONFIG.isShowAdsTabItem;
    std::unique_ptr<engine::World> world;
};

// One character is followed through four stages: dressing by tab, colour, drag and shuffle;
// closing the screen; the House; and a relaunch. The outfit and hair colour read after the shuffle
// are the yardstick for the later stages.
TEST_F(DressUpTest, ANewCharacterDressedThroughEveryTabIsSavedShownInTheHouseAndKept) {
    Launch("Dress");
    // The designer's table makes hair recolourable.
    for (const auto& hair : game::CostumeManager::GetCostumesByType(CostumeType::Hair))
        hair->data().isChangeColor = true;
    const int before = game::DataCharacter::count();
    OpenNextSlot();
    ASSERT_TRUE(screen().isOpen());
    const int mine = game::DataCharacter::index();
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(game::DataCharacter::count(), before) << "the empty slot is the one dressed";
    EXPECT_EQ(ads.rewardedShown, 0) << "opening asks for no advertisement";

    // Every tab in turn: a costume that is not worn yet goes on and is saved at once.
    for (CostumeType type : game::CostumeTypeHelper::types) {
        if (type == CostumeType::Unset) continue;
        SCOPED_TRACE(std::string(game::CostumeTypeHelper::Name(type)));
        const int requests = ads.rewardedShown;
        // Worked out before the tap, since a watched advertisement opens the tab. A tab is locked
        // either by itself or, while its page is hidden, by the strip tab in front of it; both
        // cases expect one request.
        const bool locked = tab(type).IsHeldBack() || (!tab(type).node().activeInHierarchy() &&
                                                       stripTab(StripTabOf(type)).IsHeldBack());
        OpenTab(type);
        EXPECT_EQ(ads.rewardedShown - requests, locked ? 1 : 0) << "one advertisement a locked tab";
        const std::vector<game::CostumeChoiceItem*> shown = shownButtons();
        ASSERT_FALSE(shown.empty());
        for (const game::CostumeChoiceItem* button : shown)
            EXPECT_EQ(button->costume()->type(), type);
        // Keeps the first button that is not selected, since tapping a costume already worn would
        // not prove that anything was put on.
        game::CostumeChoiceItem* pick = nullptr;
        for (game::CostumeChoiceItem* button : shown)
            if (!button->isSelected()) pick = pick ? pick : button;
        ASSERT_NE(pick, nullptr);
        TapOn(*pick);
        EXPECT_EQ(preview().costumeDict().Get(type), pick->costume());
        // The whole outfit is compared, so a costume that pushes another one off has to be saved
        // correctly too.
        EXPECT_EQ(savedCostumes(mine), preview().GetCostumesString());
    }

    // A recolourable hair takes a palette colour, saved at once.
    OpenTab(CostumeType::Hair);
    std::vector<game::CostumeColor*> swatches = world->FindComponents<game::CostumeColor>();
    // The fourth swatch is used below, so with three or fewer the test must stop here.
    ASSERT_GT(swatches.size(), 3u);
    TapOn(*swatches[3]);
    EXPECT_EQ(savedColour(mine, CostumeType::Hair), swatches[3]->color());

    // Shoes dragged from the grid onto the preview go on and are saved at once.
    OpenTab(CostumeType::Shoes);
    game::CostumeChoiceItem* shoes = nullptr;
    for (game::CostumeChoiceItem* button : shownButtons())
        if (!button->isSelected()) shoes = shoes ? shoes : button;
    ASSERT_NE(shoes, nullptr);
    const Vec2 onPreview = engine::RectTransform::Require(preview().node()).screenRect().center();
    input().PushPointerDown(0, CentreOf(*shoes));
    Frames(20);
    DragSlowly(CentreOf(*shoes), onPreview);
    Frames(30);
    EXPECT_EQ(preview().GetCostume(CostumeType::Shoes), shoes->costume());
    EXPECT_EQ(savedCostumes(mine), preview().GetCostumesString());

    // A seeded shuffle dresses the character at random, the same way every time, saved at once.
    engine::Random::Seed(7);
    // The shuffle button sits 96 pixels in from the left and bottom edges, at (96, 624); the back
    // button mirrors it at the top, at (96, 96).
    const Vec2 shuffle{96, 720 - 96};
    Tap(shuffle);
    Frames(30);
    const std::vector<std::string> shuffled = savedCostumes(mine);
    EXPECT_EQ(shuffled, preview().GetCostumesString());
    Tap({96, 96});  // back
    Frames(60);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(savedCostumes(mine), shuffled);
    // Taken after the shuffle, so the relaunch is compared with the last saved colour and not with
    // the swatch picked earlier.
    const std::optional<engine::Color> hair = savedColour(mine, CostumeType::Hair);
    Quit();

    // The House's selection bar carries the character as dressed.
    Launch("House");
    Frames(120);
    bool onTheBar = false;
    // The character is recognised by its outfit alone, among hidden skins as well as visible ones.
    for (const game::CharacterSkin* skin : world->FindComponents<game::CharacterSkin>(true))
        onTheBar = onTheBar || skin->GetCostumesString() == shuffled;
    EXPECT_TRUE(onTheBar);
    Quit();

    // A relaunch keeps the outfit and its colours.
    Launch("Dress");
    // Read before a slot is opened; the loaded blocks were dropped by Quit, so the outfit has to
    // come from the files.
    EXPECT_EQ(savedCostumes(mine), shuffled);
    EXPECT_EQ(savedColour(mine, CostumeType::Hair), hair);
}

// The name becomes the test's suffix, the answer goes to the fake advertisements, and opens is the
// outcome expected of the lock.
struct LockCase {
    const char* name;
    AdAnswer answer;
    bool opens;
};

class DressUpLockTest : public DressUpTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DressUpLockTest, ALockedCostumeOpensOnlyWhenItsAdvertisementIsWatched) {
    const LockCase& lock = GetParam();
    Launch("Dress");
    game::Costume* hat = game::CostumeManager::GetCostume("hat/hat_4");
    ASSERT_NE(hat, nullptr);
    // The lock is set on the loaded costume before the screen opens, so the test does not depend
    // on how the content marks this hat.
    hat->data().isReward = true;
    hat->data().isUnlocked = false;
    OpenCentredSlot();
    ASSERT_TRUE(screen().isOpen());
    OpenTab(CostumeType::Hat);
    ASSERT_EQ(ads.rewardedShown, 0);

    // The answer is set once the tab is open, so it applies to the costume's own request; the
    // check above shows that nothing was asked for earlier.
    AnswerAds(lock.answer);
    TapOn(button("hat/hat_4"));
    EXPECT_EQ(ads.rewardedShown, lock.answer == AdAnswer::Failed ? 0 : 1);
    EXPECT_EQ(hat->isUnlocked(), lock.opens);
    EXPECT_EQ(preview().GetCostume(CostumeType::Hat) == hat, lock.opens);
    const std::vector<std::string> saved = savedCostumes(game::DataCharacter::index());
    // Unlocked, worn and saved must agree: a refused costume may not reach the record, and a
    // granted one has to.
    EXPECT_EQ(std::find(saved.begin(), saved.end(), "hat/hat_4") != saved.end(), lock.opens);
    Quit();
    Launch("Dress");
    // The costume is looked up again because the pointer above belongs to the run that has ended.
    EXPECT_EQ(game::CostumeManager::GetCostume("hat/hat_4")->isUnlocked(), lock.opens);
}

TEST_P(DressUpLockTest, OneTapOnALockedTabAsksOnceAndOpensItOnlyWhenWatched) {
    const LockCase& lock = GetParam();
    Launch("Dress");
    OpenCentredSlot();
    ASSERT_TRUE(screen().isOpen());
    ASSERT_TRUE(tab(CostumeType::Cloak).IsHeldBack());
    AnswerAds(lock.answer);
    // The tests compare the difference from this count, so requests made earlier do not matter.
    const int asked = ads.rewardedShown;
    OpenTab(CostumeType::Cloak);
    // A failed advertisement never reaches the back end; the others are asked for exactly once.
    EXPECT_EQ(ads.rewardedShown - asked, lock.answer == AdAnswer::Failed ? 0 : 1);
    // Starts false for an empty grid, which would otherwise pass the loop below as if cloaks were
    // showing.
    bool cloaksShown = !shownButtons().empty();
    for (const game::CostumeChoiceItem* button : shownButtons())
        cloaksShown = cloaksShown && button->costume()->type() == CostumeType::Cloak;
    EXPECT_EQ(cloaksShown, lock.opens);
    EXPECT_EQ(tab(CostumeType::Cloak).IsHeldBack(), !lock.opens);
    EXPECT_EQ(game::DataCostume::GetDataTab("Cloak").isUnlocked, lock.opens);
    // The back, the screen's next opening and a shuffle ask for nothing more.
    const int afterTap = ads.rewardedShown;
    Tap({96, 720 - 96});
    Frames(30);
    Tap({96, 96});
    Frames(60);
    OpenCentredSlot();
    EXPECT_EQ(ads.rewardedShown, afterTap);
}

TEST_P(DressUpLockTest, OneTapOnALockedStripTabAsksOnceAndOpensItsPageOnlyWhenWatched) {
    const LockCase& lock = GetParam();
    Launch("Dress");
    OpenCentredSlot();
    ASSERT_TRUE(screen().isOpen());
    game::CostumeChoiceVerticalTabItem& wings = stripTab(AdsTab::Wing);
    ASSERT_TRUE(wings.IsHeldBack());
    AnswerAds(lock.answer);
    const int asked = ads.rewardedShown;
    const int interstitials = ads.interstitialsShown;
    // Created after the screen has opened, so tab events from the opening are not counted.
    TabEvents tabEvents;
    TapOn(wings);
    EXPECT_EQ(tabEvents.count, lock.opens ? 1 : 0) << "the page's first tab, once";
    EXPECT_EQ(ads.rewardedShown - asked, lock.answer == AdAnswer::Failed ? 0 : 1);
    // Guards against a tap that shows an interstitial as well as, or in place of, the rewarded
    // advertisement.
    EXPECT_EQ(ads.interstitialsShown, interstitials) << "one advertisement a tap";
    EXPECT_EQ(tab(CostumeType::Wing).node().activeInHierarchy(), lock.opens);
    bool wingsShown = !shownButtons().empty();
    for (const game::CostumeChoiceItem* button : shownButtons())
        wingsShown = wingsShown && button->costume()->type() == CostumeType::Wing;
    EXPECT_EQ(wingsShown, lock.opens);
    EXPECT_EQ(wings.IsHeldBack(), !lock.opens);
    EXPECT_EQ(game::DataCostume::GetDataTab("Wing").isUnlocked, lock.opens);

    // Each further tap on a still locked tab asks once more; an open one asks for no reward.
    const int afterTap = ads.rewardedShown;
    // From here the answer is ClosedEarly in all three cases, so a tab that is still locked asks,
    // is refused and stays locked.
    AnswerAds(AdAnswer::ClosedEarly);
    tabEvents.count = 0;
    // Moves away from the wings page first, so that the next tap on the wings has to change the
    // page again.
    TapOn(stripTab(AdsTab::Hat));
    EXPECT_EQ(tabEvents.count, 1) << "a page shown for the first time opens one tab";
    TapOn(wings);
    EXPECT_EQ(ads.rewardedShown - afterTap, lock.opens ? 0 : 1);
    EXPECT_EQ(tab(CostumeType::Wing).node().activeInHierarchy(), lock.opens);
    Quit();
    Launch("Dress");
    OpenCentredSlot();
    // The strip tab is looked up anew, because the earlier reference went with the first world.
    EXPECT_EQ(stripTab(AdsTab::Wing).IsHeldBack(), !lock.opens);
}

// Failed and ClosedEarly both leave the lock in place, but differ in the count: no advertisement
// shown against one.
INSTANTIATE_TEST_SUITE_P(Answers, DressUpLockTest,
                         ::testing::Values(LockCase{"Watched", AdAnswer::Watched, true},
                                           LockCase{"Failed", AdAnswer::Failed, false},
                                           LockCase{"ClosedEarly", AdAnswer::ClosedEarly, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DressUpTest, WithoutTabAdvertisementsALockedStripTabOpensAtOnceAndStaysLockedInItsRecord) {
    // Switched off before the launch, so the scene starts with it off; the destructor restores the
    // value for later tests.
    game::RemoteConfig::CONFIG.isShowAdsTabItem = false;
    Launch("Dress");
    OpenCentredSlot();
    ASSERT_TRUE(screen().isOpen());
    game::CostumeChoiceVerticalTabItem& wings = stripTab(AdsTab::Wing);
    EXPECT_FALSE(wings.IsHeldBack());
    TapOn(wings);
    EXPECT_EQ(ads.rewardedShown, 0);
    EXPECT_TRUE(tab(CostumeType::Wing).node().activeInHierarchy());
    ASSERT_FALSE(shownButtons().empty());
    for (const game::CostumeChoiceItem* button : shownButtons())
        EXPECT_EQ(button->costume()->type(), CostumeType::Wing);
    // Opening without an advertisement is not an unlock: the page shows, yet the saved record must
    // stay locked.
    EXPECT_FALSE(game::DataCostume::GetDataTab("Wing").isUnlocked);
}

TEST_F(DressUpTest, DressEffectsWaitHalfASecondThenTakeFreeViewsOfTheirOwnPoolAndComeBackFree) {
    Launch("Dress");
    game::CharacterDressEffect& effects =
        *preview().node().GetComponent<game::CharacterDressEffect>();
    // Counts the views in play whose node name begins with the pool's name; rfind from position 0
    // matches at the start of the name and nowhere else.
    const auto playing = [&](const char* pool) {
        int count = 0;
        for (const engine::SkeletonGraphic* view :
             world->FindComponents<engine::SkeletonGraphic>(true))
            if (view->node().activeInHierarchy() && view->node().name().rfind(pool, 0) == 0)
                ++count;
        return count;
    };
    // The preview's first frame comes with the screen's opening.
    Tap({640, 300});
    // OpenCentredSlot would wait 40 frames, past the half second under test. With the tap's two
    // frames, 12 have gone by here, which is 0.2 s.
    Frames(10);
    ASSERT_TRUE(screen().isOpen());
    effects.PlayBigEffect();
    effects.PlaySmallEffect();
    Frames(1);
    EXPECT_EQ(playing("Small") + playing("Big"), 0) << "nothing while the outfit goes on";

    // Thirty frames are half a second by themselves, so the wait is over whichever frame of the
    // opening it is counted from.
    Frames(30);
    effects.PlaySmallEffect();
    Frames(1);
    EXPECT_EQ(playing("Small"), 1);
    EXPECT_EQ(playing("Big"), 0);
    effects.PlayBigEffect();
    Frames(1);
    EXPECT_EQ(playing("Big"), 1);
    // More bursts than views: the busy pool skips them.
    for (int i = 0; i < 5; ++i)
        effects.PlaySmallEffect();
    // One small view is still playing from before, so two of the five bursts find a free view and
    // the other three are dropped, leaving three in play.
    Frames(1);
    EXPECT_EQ(playing("Small"), 3);
    // A second and a half, long enough for the bursts of both pools to end.
    Frames(90);
    EXPECT_EQ(playing("Small") + playing("Big"), 0) << "each view frees itself at its end";
    effects.PlaySmallEffect();
    Frames(1);
    EXPECT_EQ(playing("Small"), 1) << "a freed view plays again";
}

struct SameFrameCase {
    const char* name;
    bool backFirst;
};

class DressUpSameFrameTest : public DressUpTest,
                             public ::testing::WithParamInterface<SameFrameCase> {};

// The clicks are sent straight to the buttons, with no world step between them, so both act on the
// same state of the screen. In either order the record must end up equal to the preview.
TEST_P(DressUpSameFrameTest, ShuffleAndBackInOneFrameLeaveTheRecordAsTheScreenLastShowedIt) {
    Launch("Dress");
    OpenCentredSlot();
    ASSERT_TRUE(screen().isOpen());
    const int mine = game::DataCharacter::index();
    const std::vector<std::string> before = savedCostumes(mine);
    // Both clicks land before the next frame, in the case's order.
    engine::Button* back = nullptr;
    engine::Button* shuffle = nullptr;
    for (engine::Button* button : world->FindComponents<engine::Button>()) {
        // The shuffle button is known by its component. The back button is known by its node name
        // and by having the dress screen above it, so a Back on another screen is not taken.
        if (button->GetComponent<game::CostumeChoiceButtonCharacterShuffle>()) shuffle = button;
        if (button->node().name() == "Back" &&
            button->node().GetComponentInParent<game::CostumeChoice>())
            back = button;
    }
    // Both must be found, because they are dereferenced below.
    ASSERT_TRUE(back && shuffle);
    const engine::PointerEventData click{};
    (GetParam().backFirst ? back : shuffle)->OnPointerClick(click);
    (GetParam().backFirst ? shuffle : back)->OnPointerClick(click);
    Frames(60);
    EXPECT_FALSE(screen().isOpen());
    // With shuffle first the outfit may well have changed, so that order is held just to the
    // comparison with the preview below.
    if (GetParam().backFirst) {
        EXPECT_EQ(savedCostumes(mine), before) << "a shuffle after back changes nothing";
    }
    EXPECT_EQ(savedCostumes(mine), preview().GetCostumesString());
}

INSTANTIATE_TEST_SUITE_P(Orders, DressUpSameFrameTest,
                         ::testing::Values(SameFrameCase{"BackFirst", true},
                                           SameFrameCase{"ShuffleFirst", false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
