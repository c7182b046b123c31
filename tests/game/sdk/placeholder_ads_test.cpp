/*
 * Drives the ads front through the placeholder back end in a world stepped by hand, and checks
 * what each caller is told. A show request goes from VantleAdsSdk to PlaceholderAds, which opens a
 * card; the frames then run its countdown, and the result comes back through the caller's
 * callback. Consent has to be stored before a launch, or the form opens and no ad loads until it
 * is answered. Remote settings, the first-launch time and the load-failure switch are process-wide
 * and outlive a world, so the fixture sets them up and puts them back around each test.
 */
#include "game/sdk/placeholder_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/sdk/adjust_manager.h"
#include "game/sdk/ads_consent.h"
#include "game/sdk/firebase_manager.h"
#include "game/sdk/placeholder_ad_card.h"
#include "game/sdk/vantle_app_open_manager.h"
#include "game/ui/ui_popup_behaviour.h"
#include "tests/game/sdk/ads_test_support.h"
#include "tests/game/sdk/json_lines.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game started on the desktop back end, in a data directory that outlives relaunches.
class PlaceholderAdsTest : public ::testing::Test {
protected:
    // Without these two settings the time since the first launch and the gap between ads could
    // hold an interstitial back, and the tests would depend on pacing instead of on the back end.
    PlaceholderAdsTest() {
        ads_testing::FirstLaunchAgo(1000);
        ads_testing::Unpaced();
    }
    // The world ends first, while the settings and the manager its components may use are still in
    // place. The failure switch is static, so leaving it on would make the loads of the next test
    // fail.
    ~PlaceholderAdsTest() override {
        world.reset();
        PlaceholderAds::SetEveryLoadFails(false);
        ads_testing::ResetAds();
    }

    // A fresh start of the app: the ads start, and `frames` frames run.
    void Launch(int frames = 1) {
        // The old world is gone before the new one exists, as when the app is killed and started
        // again. What passes from one to the other is what was written to the data directory.
        world.reset();
        world.emplace();
        VantleAdsSdk::InitAds();
        Frames(frames);
    }
    // A start with the consent already answered, every format loaded.
    void LaunchAnswered() {
        // This world exists only to store the answer. Launch discards it, and the ads of the next
        // world find the answer in the preferences on disk.
        world.emplace().System<engine::Preferences>();
        AdsConsent::Store(world->System<engine::Preferences>(), true);
        Launch(Seconds(0.5f));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(kFrame);
    }
    // Adding a half rounds to the nearest frame, so a quotient such as 8.9999 counts as 9 frames
    // and is not cut to 8. For example 0.5 s is 30 frames and 9.05 s is 543.
    static int Seconds(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }
    void RunSeconds(float seconds) { Frames(Seconds(seconds)); }

    // Needs a launched world, since the component found is dereferenced unchecked. The card below
    // it is null while no ad is open, which the tests use as their sign that it closed.
    [[nodiscard]] PlaceholderAds& ads() const { return *world->FindComponent<PlaceholderAds>(); }
    [[nodiscard]] PlaceholderAdCard* card() const { return ads().card(); }
    // Looks for a Button child under the named node first, then takes the named node itself. The
    // click is raised directly, without pointer input. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Press(engine::Node* root, std::string_view button) const {
        ASSERT_NE(root, nullptr);
        engine::Node* found = root->Find(std::string(button) + "/Button");
        if (!found) found = root->Find(button);
        ASSERT_NE(found, nullptr) << button;
        found->GetComponent<engine::Button>()->onClick.Raise();
    }

    // Declared before the world and so destroyed after it: the directory is there for as long as a
    // world may write to it.
    testing_support::TempDataDirectory data;
    std::optional<engine::World> world;
};

// Every answer one show request got.
struct Answers {
    // A list and not a flag, so that a second answer shows up as an extra entry. The callbacks
    // hold a pointer to this object, which must therefore stay alive until the answer has come.
    std::vector<bool> got;
    std::function<void(bool)> Rewarded() {
        return [this](bool earned) { got.push_back(earned); };
    }
    // A close carries no result, so true here means only that the callback ran. A refused
    // interstitial records true as well.
    std::function<void()> Closed() {
        return [this] { got.push_back(true); };
    }
};

TEST_F(PlaceholderAdsTest, TheConsentFormAsksOnceAndItsAnswerHoldsOnEveryLaterStart) {
    struct Case {
        const char* button;
        bool given;
    };
    for (const Case& c : {Case{"Yes", true}, Case{"No", false}}) {
        SCOPED_TRACE(c.button);
        world.reset();
        // Both cases share one data directory. Without this the stored Yes of the first case would
        // keep the form from opening in the second.
        world.emplace().System<engine::Preferences>().DeleteAll();
        Launch(Seconds(0.5f));  // the form has opened
        ASSERT_TRUE(ads().askingConsent());
        EXPECT_FALSE(ads().isLoading(AdFormat::Interstitial));  // nothing before the answer
        // The form is expected to be the topmost popup, so the button is looked up there.
        Press(&UIPopupBehaviour::top()->node(), c.button);
        RunSeconds(0.5f);
        EXPECT_FALSE(ads().askingConsent());
        EXPECT_TRUE(ads().isLoaded(AdFormat::Interstitial));
        // Of the three signals, only the consent one follows the button. Ads stay child-directed
        // and not personalised even after Yes.
        EXPECT_EQ(ads().privacySignals().consentGiven, c.given);
        EXPECT_TRUE(ads().privacySignals().childDirected);
        EXPECT_FALSE(ads().privacySignals().personalised());

        Launch(2);  // the next start: no form, the stored answer
        EXPECT_FALSE(ads().askingConsent());
        EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
        EXPECT_EQ(ads().privacySignals().consentGiven, c.given);
        RunSeconds(0.5f);
        EXPECT_TRUE(ads().isLoaded(AdFormat::Rewarded));
    }
}

// Each case opens an ad, disturbs it after one second and expects exactly one answer. For a
// rewarded ad the answer says whether the reward was earned; for an interstitial it is true
// however the ad ended, because the game only waits for the close.
TEST_F(PlaceholderAdsTest, EveryShowIsAnsweredOnceWhateverHappensToIt) {
    enum class Then { RunsOut, CloseButton, BackKey, Pause, ClosedAtEndThenPause };
    struct Case {
        const char* what;
        bool rewarded;
        Then then;
        bool answer;  // earned, or closed
    };
    const Case cases[] = {
        {"rewarded runs out", true, Then::RunsOut, true},
        {"rewarded closed early", true, Then::CloseButton, false},
        {"rewarded closed by the back key", true, Then::BackKey, false},
        {"rewarded paused during", true, Then::Pause, false},
        {"rewarded paused while its close is due", true, Then::ClosedAtEndThenPause, true},
        {"interstitial runs out", false, Then::RunsOut, true},
        {"interstitial closed early", false, Then::CloseButton, true},
        {"interstitial paused during", false, Then::Pause, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAnswered();
        Answers answers;
        if (c.rewarded) {
            VantleAdsSdk::ShowRewarded(answers.Rewarded(), "PlayRoom", {});
        } else {
            EXPECT_TRUE(VantleAdsSdk::ShowInterstitial(answers.Closed(), "ChangeRoom", {}));
        }
        ASSERT_NE(card(), nullptr);
        RunSeconds(1);
        switch (c.then) {
            case Then::RunsOut:
                // Eleven seconds in total, past the ten-second countdown and the short delay
                // before the answer.
                RunSeconds(10);
                break;
            case Then::CloseButton:
                Press(&card()->node(), "Close");
                break;
            case Then::BackKey:
                // Calls the card's Close directly in place of a key press.
                card()->Close();
                break;
            case Then::Pause:
                world->NotifyPause(true);
                break;
            case Then::ClosedAtEndThenPause:
                // With the second already run this makes 10.05 s: the countdown is over and the
                // card has closed, but the answer is still due. A pause in that gap must not cost
                // the player a reward already earned.
                RunSeconds(9.05f);
                EXPECT_EQ(card(), nullptr);
                world->NotifyPause(true);
                break;
        }
        // Frames run both during the pause and after the resume, so a late or repeated answer from
        // either would be in the list by the time it is compared.
        RunSeconds(1);
        world->NotifyPause(false);
        RunSeconds(1);
        EXPECT_EQ(answers.got, std::vector<bool>{c.answer});
        // The used ad has been replaced by now, so the next request can be served.
        EXPECT_TRUE(ads().isLoaded(c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial));
    }
}

TEST_F(PlaceholderAdsTest, ARewardIsEarnedOnlyWhenTheCountdownRanToItsEndOnRealTime) {
    LaunchAnswered();
    world->time().timeScale = 0;  // a paused game does not stop the countdown
    Answers answers;
    VantleAdsSdk::ShowRewarded(answers.Rewarded(), "PlayRoom", {});
    ASSERT_NE(card(), nullptr);
    // The text belongs to the card, so it may be read only while the card is open.
    auto* countdown = card()->node().Find("Badge/Count")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text(), "10");
    RunSeconds(3.5f);
    // 6.5 s are left and the badge rounds up, so it shows 7. After 9.9 s the remaining 0.1 s still
    // reads 1, and the badge never shows 0 on an open card here.
    EXPECT_EQ(countdown->text(), "7");
    RunSeconds(6.4f);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(countdown->text(), "1");
    EXPECT_TRUE(answers.got.empty());
    // Now at 10.05 s, just past the end of the countdown.
    RunSeconds(0.15f);
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(answers.got.empty());  // the answer comes a moment after the card closed
    RunSeconds(0.25f);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(PlaceholderAdsTest, ASecondShowWhileOneIsOpenIsRefusedAtOnce) {
    LaunchAnswered();
    Answers first, second, third;
    VantleAdsSdk::ShowRewarded(first.Rewarded(), "PlayRoom", {});
    VantleAdsSdk::ShowRewarded(second.Rewarded(), "Play_Room", {});
    // The return value tells that no ad was shown, yet the closed callback still runs, so a caller
    // that continues from it is not left waiting.
    EXPECT_FALSE(VantleAdsSdk::ShowInterstitial(third.Closed(), "ChangeRoom", {}));
    EXPECT_EQ(second.got, std::vector<bool>{false});
    EXPECT_EQ(third.got, std::vector<bool>{true});
    // Also straight to the back end, past the front's readiness test.
    std::vector<bool> direct;
    // The back end itself reports shown as false.
    ads().ShowInterstitial([&](bool shown) { direct.push_back(shown); });
    EXPECT_EQ(direct, std::vector<bool>{false});
    // The refused requests must not have touched the first ad, which runs to its end and pays out.
    RunSeconds(11);
    EXPECT_EQ(first.got, std::vector<bool>{true});
}

TEST_F(PlaceholderAdsTest, ACallerAskingForTheNextAdFromItsCallbackIsAnsweredOnce) {
    LaunchAnswered();
    Answers outer, inner;
    VantleAdsSdk::ShowRewarded(
        [&](bool earned) {
            // The inner request is made while the outer answer is still being delivered. An answer
            // or callback kept in one shared place could be overwritten here, which would show as
            // a missing or doubled entry in one of the lists.
            outer.got.push_back(earned);
            // The rewarded ad is loading again: refused at once, the first answer untouched.
            VantleAdsSdk::ShowRewarded(inner.Rewarded(), "PlayRoom", {});
        },
        "PlayRoom", {});
    RunSeconds(11);
    EXPECT_EQ(outer.got, std::vector<bool>{true});
    EXPECT_EQ(inner.got, std::vector<bool>{false});
    RunSeconds(0.5f);
    EXPECT_TRUE(ads().isLoaded(AdFormat::Rewarded));
}

TEST_F(PlaceholderAdsTest, WithEveryLoadFailingEachRequestIsRefusedAtOnceAndLogged) {
    // Set before the launch so that the very first loads fail too.
    PlaceholderAds::SetEveryLoadFails(true);
    LaunchAnswered();
    testing_support::LogCapture log;
    Answers rewarded, interstitial, appOpen;
    VantleAdsSdk::ShowRewarded(rewarded.Rewarded(), "PlayRoom", {});
    EXPECT_FALSE(VantleAdsSdk::ShowInterstitial(interstitial.Closed(), "ChangeRoom", {}));
    VantleAdsSdk::ShowAppOpen(appOpen.Closed());
    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);
    RunSeconds(1);
    // A rewarded caller learns that nothing was earned. The other two learn only that the ad is
    // over, so the game goes on as after a shown one.
    EXPECT_EQ(rewarded.got, std::vector<bool>{false});
    EXPECT_EQ(interstitial.got, std::vector<bool>{true});
    EXPECT_EQ(appOpen.got, std::vector<bool>{true});
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(VantleAdsSdk::isBannerLoaded());
}

TEST_F(PlaceholderAdsTest, AFormatThatKeepsFailingIsRetriedTwiceThenLoadedAgainLater) {
    world.emplace().System<engine::Preferences>();
    AdsConsent::Store(world->System<engine::Preferences>(), true);
    // No frame runs yet, so the failure can be set before the first load has finished.
    Launch(0);
    ads().SetLoadsFail(AdFormat::Interstitial, true);
    RunSeconds(0.5f);  // the first load fails
    EXPECT_EQ(ads().failedLoads(AdFormat::Interstitial), 1);
    EXPECT_TRUE(ads().isLoaded(AdFormat::Rewarded));  // the others are unaffected
    RunSeconds(5);                                    // retried 5 s later
    EXPECT_EQ(ads().failedLoads(AdFormat::Interstitial), 2);
    RunSeconds(10);  // and 10 s after that
    EXPECT_EQ(ads().failedLoads(AdFormat::Interstitial), 3);
    RunSeconds(30);
    EXPECT_EQ(ads().failedLoads(AdFormat::Interstitial), 3);  // waiting out its back-off

    // The network is back: the next request loads it again (refused itself, as nothing is
    // ready yet).
    ads().SetLoadsFail(AdFormat::Interstitial, false);
    // This request serves to start a new load before the back-off is over; its own caller gets
    // false.
    Answers refused;
    EXPECT_FALSE(VantleAdsSdk::ShowInterstitial(refused.Closed(), "ChangeRoom", {}));
    RunSeconds(0.5f);
    EXPECT_TRUE(ads().isLoaded(AdFormat::Interstitial));
    // A successful load clears the count, so a later failure starts again from the first retry.
    EXPECT_EQ(ads().failedLoads(AdFormat::Interstitial), 0);

    // Without any request, the back-off alone brings it back.
    ads().SetLoadsFail(AdFormat::Rewarded, true);
    // The ad already loaded can still be shown. Using it up forces a reload, and that is the load
    // that fails.
    VantleAdsSdk::ShowRewarded(nullptr, "PlayRoom", {});
    RunSeconds(11);
    for (int i = 0; i < 3; ++i)
        RunSeconds(10);  // three failed loads
    // The 30 s just run cover the first failure and the retries 5 s and 10 s later.
    EXPECT_EQ(ads().failedLoads(AdFormat::Rewarded), 3);
    ads().SetLoadsFail(AdFormat::Rewarded, false);
    // The back-off began at the third failure, some time before this line, so a full back-off from
    // here covers the rest of it and the load that follows.
    RunSeconds(PlaceholderAds::kReloadBackOff);
    EXPECT_TRUE(ads().isLoaded(AdFormat::Rewarded));
}

TEST_F(PlaceholderAdsTest, TheCardSurvivesASceneChangeAndTheBannerShowsAndHides) {
    LaunchAnswered();
    EXPECT_TRUE(VantleAdsSdk::ShowInterstitial("ChangeRoom", {}));
    // Taken before the switch, because activeScene will name the new scene when the old one has to
    // be unloaded.
    engine::Scene* first = world->activeScene();
    engine::Scene& next = world->CreateScene("Next");
    world->MarkLoaded(next);
    world->SetActiveScene(next);
    world->UnloadScene(*first);
    // Gives the unload time to take effect, so a card that belonged to the first scene would be
    // gone before the check.
    Frames(2);
    EXPECT_NE(card(), nullptr);

    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);
    ASSERT_NE(ads().bannerStrip(), nullptr);
    EXPECT_TRUE(ads().bannerStrip()->activeSelf());
    EXPECT_GT(VantleAdsSdk::GetBannerSize().x, 0);
    VantleAdsSdk::HideBanner();
    // Hiding only deactivates the strip; the node is still there to be asked.
    EXPECT_FALSE(ads().bannerStrip()->activeSelf());
}

TEST_F(PlaceholderAdsTest, ShownAdsReportTheirRevenueToAttributionAndAnalytics) {
    LaunchAnswered();
    ASSERT_TRUE(AdjustManager::Init(*world, "attribution-test"));
    FirebaseManager::Init(*world);
    // Start-up takes a number of frames. The limit of 600, ten seconds, ends the wait if it never
    // completes.
    for (int i = 0; i < 600 && !FirebaseManager::firebaseInitialized(); ++i)
        Frames(1);
    ASSERT_TRUE(FirebaseManager::firebaseInitialized());

    VantleAdsSdk::ShowRewarded(nullptr, "PlayRoom", {});  // a card
    ASSERT_NE(card(), nullptr);
    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);  // the strip appears
    ASSERT_TRUE(ads().bannerStrip() && ads().bannerStrip()->activeSelf());
    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);  // already there: no second report

    // No frame has run since the shows, so the reports must be on disk as soon as an ad appears,
    // not when it closes. Three shows leave two lines: one for the card and one for the strip.
    const auto revenue = sdk_test::ReadJsonLines(data / std::string(AdjustManager::kRevenueFile));
    ASSERT_EQ(revenue.size(), 2u);
    for (const auto& line : revenue) {
        EXPECT_EQ(line["source"], "playtown_placeholder");
        EXPECT_EQ(line["value"], 0.0);
        EXPECT_EQ(line["currency"], "USD");
    }
    std::vector<nlohmann::json> impressions;
    // The file may hold other events too, so only the ad impressions are kept.
    for (const auto& line :
         sdk_test::ReadJsonLines(data / std::string(FirebaseManager::kEventsFile)))
        if (line["event"] == "ad_impression") impressions.push_back(line["parameters"]);
    const nlohmann::json placeholder = {
        {"ad_platform", "Placeholder"}, {"value", 0.0}, {"currency", "USD"}};
    // Whole objects are compared, so an extra or missing parameter fails the test as surely as a
    // wrong value.
    EXPECT_EQ(impressions, (std::vector<nlohmann::json>{placeholder, placeholder}));
}

TEST_F(PlaceholderAdsTest, TheAppOpenAdShowsOnResumeAndAtMostOnceAfterStartUp) {
    RemoteConfig::CONFIG.adsConfig.showAppOpenFirst = true;
    LaunchAnswered();
    VantleAppOpenManager* manager = VantleAppOpenManager::INSTANCE;
    ASSERT_NE(manager, nullptr);
    manager->CheckShowAppOpenFirst();
    EXPECT_NE(card(), nullptr);
    // Long enough for the first card to be gone, so the null check below shows that the second
    // call opened nothing.
    RunSeconds(4);
    manager->CheckShowAppOpenFirst();
    EXPECT_EQ(card(), nullptr);

    RunSeconds(40);
    // No frame runs between the pause, the resume and the check: the card has to open within the
    // resume notification itself.
    world->NotifyPause(true);
    world->NotifyPause(false);
    EXPECT_NE(card(), nullptr);
}

}  // namespace
}  // namespace game
