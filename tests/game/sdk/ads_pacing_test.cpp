/*
 * Checks when the ads front lets an interstitial or app-open ad through, and that each caller gets
 * its answer whether or not an ad was shown. The gap table is tested on a bare AdsConfig; the
 * other tests call the static front with a scripted back end behind it. They set how long ago the
 * first launch was, step a world to move the clock, and then ask. A rewarded ad is the handy way
 * to restart the pacing clock, since it is not paced itself. The front and its configuration are
 * shared between tests, so changed settings must not be left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/sdk/ads_config.h"
#include "game/sdk/button_show_inter.h"
#include "game/sdk/show_inter_when_destroy.h"
#include "game/sdk/vantle_config.h"
#include "tests/game/sdk/ads_test_support.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace game {
namespace {

using ads_testing::FirstLaunchAgo;
using ads_testing::ScriptedAds;

// The gap belongs to the last stage whose start has been passed. With starts 60 and 300 and gaps
// 40 and 22, 100 s lies past the first start only and gives 40, while 400 s lies past both and
// gives 22. At exactly 60 s no stage has begun, so the fallback of 60 applies.
TEST(AdsConfigTest, TheGapIsThatOfTheLatestStageBegun) {
    struct Case {
        std::vector<float> starts, gaps;
        double sinceFirstLaunch;
        float gap;
    };
    const Case cases[] = {
        {{60, 300}, {40, 22}, 30, 60},   // before the first stage
        {{60, 300}, {40, 22}, 60, 60},   // a stage begins strictly after its start
        {{60, 300}, {40, 22}, 100, 40},  //
        {{60, 300}, {40, 22}, 400, 22},  //
        {{60, 300}, {30}, 100, 30},      // a shorter gap list: its last gap
        {{60, 300}, {30}, 400, 30},      //
        {{}, {40, 22}, 400, 60},         // missing lists: the fallback
        {{60, 300}, {}, 400, 60},        //
    };
    for (const Case& c : cases) {
        // Built anew for each case and both lists replaced, so neither the defaults nor an earlier
        // row can show through.
        AdsConfig config;
        config.listTimeStartToShowInterstitial = c.starts;
        config.listTimeBetweenShowInterstitial = c.gaps;
        EXPECT_EQ(config.TimeBetweenShowInterstitial(c.sinceFirstLaunch), c.gap)
            << "at " << c.sinceFirstLaunch << " s with " << c.starts.size() << " starts";
    }
    // An emptied list falls back to 60, which is also the answer of an untouched config.
    AdsConfig noStarts;
    noStarts.listTimeStartToShowInterstitial.clear();
    EXPECT_EQ(noStarts.TimeStartToShowInterstitial(), 60);
    EXPECT_EQ(AdsConfig{}.TimeStartToShowInterstitial(), 60);
}

class AdsPacingTest : public testing_support::WorldTest {
protected:
    // The body runs once the members exist, so the address of ads is valid here; the destructor's
    // body likewise runs before ads is destroyed.
    AdsPacingTest() { VantleAdsSdk::SetManager(&ads); }
    ~AdsPacingTest() override { ads_testing::ResetAds(); }

    // A rewarded ad (never paced) shown and closed now: the pacing clock restarts here.
    void FullScreenAdNow() { VantleAdsSdk::ShowRewarded(nullptr, "Unlock_Tab_Item", {}); }
    // Asks for an interstitial; answers what it returned, after checking onClosed ran once.
    bool Interstitial(std::string_view placement = "ChangeRoom") {
        // The callback writes to this local, so it has to run before the call returns. With
        // ads.holds set it would run later, which is why the test that holds an ad open calls the
        // front directly.
        int closed = 0;
        const bool shown = VantleAdsSdk::ShowInterstitial([&] { ++closed; }, placement, {});
        EXPECT_EQ(closed, 1) << placement;
        return shown;
    }

    ScriptedAds ads;
};

// The age since first launch selects the gap: 100 s means 40, 400 s means 22. An ad at 10 s with a
// question at 49 s is 39 s apart and refused; at 50 s it passes. Without an earlier ad the gap
// counts from the start of the run, so 21 s is too early and 23 s is enough. The 30 s row is
// refused although its clock has reached 100 s: the age is not read from that clock.
TEST_F(AdsPacingTest, InterstitialsWaitForTheFirstStageAndTheGapOfTheStage) {
    struct Case {
        const char* what;
        int64_t sinceFirstLaunch;
        float lastAdAt;  // real seconds; negative: none this run
        float askAt;
        bool shown;
        bool gapLogged;
    };
    const Case cases[] = {
        {"before the first stage start", 30, -1, 100, false, false},
        {"the first of a run waits the gap after start-up", 400, -1, 21, false, true},
        {"the first of a run after the gap", 400, -1, 23, true, false},
        {"39 s after an ad in the first stage", 100, 10, 49, false, true},
        {"40 s after an ad in the first stage", 100, 10, 50, true, false},
        {"21 s after an ad in the second stage", 400, 10, 31, false, true},
        {"22 s after an ad in the second stage", 400, 10, 32, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world for each case, so lastAdAt and askAt both count from zero.
        engine::World caseWorld;  // a fresh real-time clock
        VantleAdsSdk::SetManager(&ads);
        ads.interstitials = 0;
        FirstLaunchAgo(c.sinceFirstLaunch);
        auto runTo = [&](float seconds) {
            // The clock is a sum of 1/60 s steps and may end a hair short of the target; the
            // tolerance avoids one frame too many.
            while (caseWorld.time().unscaledTime < seconds - 1e-4)
                caseWorld.Step(kFrame);
        };
        if (c.lastAdAt >= 0) {
            runTo(c.lastAdAt);
            FullScreenAdNow();
        }
        runTo(c.askAt);
        // Started after the waiting, so only lines written by this one request are examined.
        testing_support::LogCapture log;
        EXPECT_EQ(Interstitial(), c.shown);
        EXPECT_EQ(ads.interstitials, c.shown ? 1 : 0);
        bool gapLogged = false;
        // This line tells a refusal for the gap from one before the first stage, which must not
        // write it. Only its fixed beginning is compared.
        for (const auto& line : log.At(engine::LogLevel::Info))
            gapLogged |= line.starts_with(
                "Interstitial not show: Time diff to last interstitial "
                "show time is not enough ");
        EXPECT_EQ(gapLogged, c.gapLogged);
    }
}

// The gap runs from the closing, not the showing. The ad appears at 23 s and closes at 53 s; at 74
// s only 21 of the 22 s have passed, though 51 have since it appeared. At 75.1 s the next one may
// show.
TEST_F(AdsPacingTest, ASecondInterstitialWaitsTheGapAfterTheFirstClosed) {
    FirstLaunchAgo(400);
    Seconds(23);
    ads.holds = true;
    int closed = 0;
    EXPECT_TRUE(VantleAdsSdk::ShowInterstitial([&] { ++closed; }, "ChangeRoom", {}));
    Seconds(30);  // the ad stays open 30 s
    // The back end's answer is what closes the ad, so onClosed must not have run before it.
    ads.held(true);
    ads.held(true);  // a back end answering twice is heard once
    EXPECT_EQ(closed, 1);
    Seconds(21);
    EXPECT_FALSE(VantleAdsSdk::IsInterstitialOKToShow());
    Seconds(1.1f);
    EXPECT_TRUE(VantleAdsSdk::IsInterstitialOKToShow());
}

TEST_F(AdsPacingTest, SwitchesAndBlockListsRefuseAtOnce) {
    FirstLaunchAgo(400);
    // Past the 22 s gap, so the refusal that follows can only come from the block list.
    Seconds(30);
    RemoteConfig::CONFIG.setBlockAds = {"ChangeRoom"};
    EXPECT_FALSE(Interstitial("ChangeRoom"));
    // The pacing's own list is for callers to test: the front still shows them.
    EXPECT_TRUE(RemoteConfig::CONFIG.IsContain("BtnClose_Emoji_Menu"));
    EXPECT_FALSE(RemoteConfig::CONFIG.IsContain("BtnClose_EmojiMenu"));
    EXPECT_TRUE(Interstitial("BtnClose_EmojiMenu"));
    EXPECT_EQ(ads.interstitials, 1);

    // Lets the gap run out again after the ad just shown; the next refusal is then due to removed
    // ads alone.
    Seconds(30);
    VantleAdsSdk::SetRemoveAds(true);
    EXPECT_FALSE(Interstitial("house_icon"));
    EXPECT_FALSE(VantleAdsSdk::IsBannerOKToShow());
    // Rewarded ads ignore removed ads and the gap, and hold back the next interstitial.
    std::vector<bool> rewards;
    VantleAdsSdk::ShowRewarded([&](bool earned) { rewards.push_back(earned); }, "PlayRoom", {});
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // With ads allowed again, what refuses the next interstitial is the gap restarted by the
    // rewarded ad a moment ago.
    VantleAdsSdk::SetRemoveAds(false);
    EXPECT_FALSE(Interstitial("house_icon"));
    EXPECT_EQ(ads.interstitials, 1);
}

// Free ads count as success: the reward is earned, the interstitial reports true and its onClosed
// runs, yet the back end is not asked for anything.
TEST_F(AdsPacingTest, FreeAdsSucceedAtOnceWithoutAnyAd) {
    VantleConfig& config = *VantleConfig::instance();
    config.freeAds = true;
    FirstLaunchAgo(10);  // even before the first stage
    testing_support::LogCapture log;
    std::vector<bool> rewards;
    VantleAdsSdk::ShowRewarded([&](bool earned) { rewards.push_back(earned); }, "PlayRoom", {});
    EXPECT_TRUE(Interstitial());
    VantleAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);
    // The config instance is shared, so the switch goes back before the checks.
    config.freeAds = false;
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // Counts are not negative, so a sum of zero means none of the three was asked for.
    EXPECT_EQ(ads.rewarded + ads.interstitials + ads.banners, 0);
    EXPECT_TRUE(log.lines().empty());
}

// Two ways to have no ad: a back end that is not ready, then no back end at all. Rewarded callers
// must hear false and closing callbacks must still run, or a caller waiting for its answer would
// be stuck.
TEST_F(AdsPacingTest, WithoutAReadyAdEveryCallerIsAnsweredAtOnce) {
    FirstLaunchAgo(400);
    // Launch age and gap are both satisfied, leaving the missing ad as the only cause of refusal.
    Seconds(30);
    ads.ready = false;
    std::vector<bool> rewards;
    VantleAdsSdk::ShowRewarded([&](bool earned) { rewards.push_back(earned); }, "PlayRoom", {});
    EXPECT_FALSE(Interstitial());
    VantleAdsSdk::SetManager(nullptr);
    VantleAdsSdk::ShowRewarded([&](bool earned) { rewards.push_back(earned); }, "PlayRoom", {});
    EXPECT_FALSE(Interstitial());
    int appOpenDone = 0;
    VantleAdsSdk::ShowAppOpen([&] { ++appOpenDone; });
    EXPECT_EQ(rewards, (std::vector<bool>{false, false}));
    EXPECT_EQ(appOpenDone, 1);
}

// The first two rows both ask 20 s after an ad and differ only in when it closed: at 40 s it holds
// the app-open ad back, at 10 s, within the first 15 s of the run, it does not. The third row
// shows that a distance of 30 s is already enough.
TEST_F(AdsPacingTest, AppOpenHoldsBackWithinHalfAMinuteOfALaterAd) {
    FirstLaunchAgo(400);
    struct Case {
        const char* what;
        float lastAdAt;
        float askAt;
        bool shown;
    };
    const Case cases[] = {
        {"20 s after an ad closed at 40 s", 40, 60, false},
        {"20 s after an ad closed at 10 s (not after 15 s)", 10, 30, true},
        {"30 s after an ad closed at 40 s", 40, 70, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World caseWorld;
        VantleAdsSdk::SetManager(&ads);
        ads.appOpens = 0;
        auto runTo = [&](float seconds) {
            while (caseWorld.time().unscaledTime < seconds - 1e-4)
                caseWorld.Step(kFrame);
        };
        runTo(c.lastAdAt);
        FullScreenAdNow();
        runTo(c.askAt);
        int done = 0;
        VantleAdsSdk::ShowAppOpen([&] { ++done; });
        // Runs in every case, shown or refused, since the caller goes on from this callback.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(ads.appOpens, c.shown ? 1 : 0);
    }
}

// Pacing is out of the way here, so two interstitials can follow closely and the switches alone
// decide.
TEST_F(AdsPacingTest, PerButtonSwitchesDecideTheirInterstitials) {
    ads_testing::Unpaced();
    Seconds(1);
    engine::Node& button = world.CreateNode("AddCharacter");
    auto& showInter = button.AddComponent<ButtonShowInter>();
    engine::Node& popup = world.CreateNode("Settings");
    popup.AddComponent<ShowInterWhenDestroy>();
    Frames(1);

    RemoteConfig::CONFIG.adsInterConfig.isShowBtnAddCharacter = false;
    showInter.ShowInter();
    EXPECT_EQ(ads.interstitials, 0);
    // Changed between two calls on the same component: the switch is read at each call, not once
    // when the component is added.
    RemoteConfig::CONFIG.adsInterConfig.isShowBtnAddCharacter = true;
    showInter.ShowInter();
    EXPECT_EQ(ads.interstitials, 1);

    // The popup already exists, so its switch too must be read when it is destroyed. The frame
    // after Destroy lets the destruction take effect before the count is read.
    RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackPopup = false;
    popup.Destroy();
    Frames(1);
    EXPECT_EQ(ads.interstitials, 1);
    // The first popup is gone, so the allowed case needs a second one, given a frame to start
    // before it is destroyed.
    engine::Node& another = world.CreateNode("Settings");
    another.AddComponent<ShowInterWhenDestroy>();
    Frames(1);
    RemoteConfig::CONFIG.adsInterConfig.isShowBtnBackPopup = true;
    another.Destroy();
    Frames(1);
    EXPECT_EQ(ads.interstitials, 2);
}

}  // namespace
}  // namespace game
