/*
 * Stands between the game and the advertising back end: it decides whether an ad may run, logs
 * interstitial and rewarded shows, and passes the request to the manager in s_adsManager.
 * Interstitial, rewarded and app-open shows share one time value, written at the start and again
 * when the back end answers, so one kind can hold back the next interstitial or app-open ad. A
 * refused full-screen request still runs its callback at once, so callers can go on from there.
 * Banner and MREC views have their own start times and leave the shared time alone.
 */
#include "game/sdk/vantle_ads_sdk.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/sdk/ads_clock.h"
#include "game/sdk/placeholder_ads.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_app_open_manager.h"
#include "game/sdk/vantle_config.h"
#include "game/sdk/vantle_sdk.h"

namespace game {
namespace {

// Null until a back end is set; this file does not delete it.
IAdsManager* s_adsManager = nullptr;
// AdsClock::RealTime at the last full-screen show or its answer; 0 after a back end is set, before
// any show.
double s_lastTimeShowInter = 0;
bool s_isRemoveAds = false;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// Runs the wrapped callback on the first call only, so a back end that answers twice cannot
// open a lock twice.
std::function<void(bool)> Once(std::function<void(bool)> fn) {
    // Shared, because std::function may be copied and the copies must agree on whether the call
    // was used up.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(fn));
    return [pending](bool result) {
        // Emptied before the call, so an answer that arrives while the callback is running finds
        // nothing to run.
        auto taken = std::exchange(*pending, nullptr);
        if (taken) taken(result);
    };
}

}  // namespace

void VantleAdsSdk::InitAds() {
    // A second call changes nothing, so the time of the last ad is kept. Without a current world
    // nothing is set up, and a later call can still do it.
    if (s_adsManager) return;
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::Log::Info("VantleAdsSdk Init");
    s_lastTimeShowInter = 0;
    PlaceholderAds::Create(*world);  // sets itself as the back end
    VantleAppOpenManager::Create(*world);
}

// Also clears the shared ad time, so shows of the earlier back end do not hold back the new one.
// Null makes the ready checks fail.
void VantleAdsSdk::SetManager(IAdsManager* manager) {
    s_adsManager = manager;
    s_lastTimeShowInter = 0;
}

IAdsManager* VantleAdsSdk::manager() {
    return s_adsManager;
}

bool VantleAdsSdk::freeAds() {
    const VantleConfig* config = VantleConfig::instance();
    return config && config->freeAds;
}

bool VantleAdsSdk::ShowInterstitial(OnClosed onClosed, std::string_view placement,
                                    const Parameters& parameters) {
    if (!onClosed) onClosed = [] {};
    // Counts as success though no ad runs, and neither the log nor the ad time is touched.
    if (freeAds()) {
        onClosed();
        return true;
    }
    // The ready check comes after the time limits because it may start a load; it also proves that
    // s_adsManager is set for the call below.
    if (s_isRemoveAds || !IsInterstitialOKToShow() || !IsInterstitialReady() ||
        RemoteConfig::CONFIG.IsBlockAds(placement)) {
        onClosed();
        return false;
    }
    VantleSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement,
                      parameters);
    // Set before the back end is called, so a second request during the show already meets the
    // gap.
    s_lastTimeShowInter = AdsClock::RealTime();
    // Shared with the close callback: whether it already heard of a failed show.
    auto failed = std::make_shared<bool>(false);
    s_adsManager->ShowInterstitial(
        Once([onClosed = std::move(onClosed), placement = std::string(placement), parameters,
              failed](bool shown) {
            *failed = !shown;
            // Noted before the caller runs, so an interstitial it asks for waits the full gap.
            s_lastTimeShowInter = AdsClock::RealTime();
            VantleSdk::LogAds(GameLoggerAdsType::INTERSTITIAL,
                              shown ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                              placement, parameters);
            onClosed();
        }));
    // A back end that fails within the call has set the flag by now, giving false. If it answers
    // later, true means just that the show was started.
    return !*failed;
}

bool VantleAdsSdk::ShowInterstitial(std::string_view placement, const Parameters& parameters) {
    return ShowInterstitial(nullptr, placement, parameters);
}

void VantleAdsSdk::ShowRewarded(OnReward onReward, std::string_view placement,
                                const Parameters& parameters) {
    if (!onReward) onReward = [](bool) {};
    // The reward is granted without an ad.
    if (freeAds()) {
        onReward(true);
        return;
    }
    // Remove-ads and the interstitial gap play no part here, since the player asks for this ad.
    // When none is loaded, the caller gets false at once and the check has asked for a load.
    if (!IsRewardedReady()) {
        onReward(false);
        return;
    }
    VantleSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
    s_lastTimeShowInter = AdsClock::RealTime();
    s_adsManager->ShowRewarded(Once([onReward = std::move(onReward),
                                     placement = std::string(placement), parameters](bool earned) {
        // Restarts the interstitial gap at the end of the ad, so its length does not use up the
        // gap.
        s_lastTimeShowInter = AdsClock::RealTime();
        VantleSdk::LogAds(GameLoggerAdsType::REWARDED,
                          earned ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                          placement, parameters);
        onReward(earned);
    }));
}

void VantleAdsSdk::ShowAppOpen(OnClosed actionComplete) {
    if (!actionComplete) actionComplete = [] {};
    const AdsConfig& config = RemoteConfig::CONFIG.adsConfig;
    if (config.timeStartToShowAppOpen > AdsClock::SecondsSinceFirstLaunch() || !s_adsManager) {
        actionComplete();
        return;
    }
    const double now = AdsClock::RealTime();
    const double sinceLast = now - s_lastTimeShowInter;
    // With the last ad at 100, a request at 120 is 20 seconds later and is refused, while one at
    // 130 passes. A last time of 15 or less, such as the 0 of a fresh start, does not hold the ad
    // back.
    if (s_lastTimeShowInter > 15 && sinceLast < 30) {
        engine::Log::Info(
            "AppOpen not show: Time diff to last interstitial show time is not enough " +
            Seconds(sinceLast) + "s");
        actionComplete();
        return;
    }
    // Keeps the old time for a failed show: with 100 before and a request at 140, failure puts
    // back 100.
    const double before = std::exchange(s_lastTimeShowInter, now);
    s_adsManager->ShowAppOpen(
        Once([actionComplete = std::move(actionComplete), before](bool shown) {
            // An app-open advertisement that never showed does not hold back the next one.
            s_lastTimeShowInter = shown ? AdsClock::RealTime() : before;
            actionComplete();
        }));
}

// Checks the two time limits alone: the age of the install, then the gap since the last
// full-screen ad. The gap is looked up by that age, so it can differ between new and old players.
// With a gap of 30 and the last ad at 100, 120 is refused and 130 is allowed.
bool VantleAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG;
    const int64_t sinceFirstLaunch = AdsClock::SecondsSinceFirstLaunch();
    if (config.GetTimeStartToShowInterstitial() > sinceFirstLaunch) return false;
    const double sinceLast = AdsClock::RealTime() - s_lastTimeShowInter;
    if (config.GetTimeBetweenShowInterstitial(static_cast<double>(sinceFirstLaunch)) > sinceLast) {
        engine::Log::Info(
            "Interstitial not show: Time diff to last interstitial show time is not enough " +
            Seconds(sinceLast) + "s");
        return false;
    }
    return true;
}

// Does not know the placement, so ShowInterstitial can still refuse a blocked one after this says
// true. The ready check may start a load.
bool VantleAdsSdk::CheckNeedShowInterstitial() {
    return !freeAds() && IsInterstitialOKToShow() && !s_isRemoveAds && IsInterstitialReady();
}

bool VantleAdsSdk::IsInterstitialReady() {
    if (!s_adsManager) return false;
    if (s_adsManager->IsInterstitialReady()) return true;
    // The answer stays false for this call even if the load is quick; a later call sees the
    // result.
    s_adsManager->LoadIfEmpty(AdFormat::Interstitial);
    return false;
}

bool VantleAdsSdk::IsRewardedReady() {
    if (!s_adsManager) return false;
    if (s_adsManager->IsRewardedReady()) return true;
    s_adsManager->LoadIfEmpty(AdFormat::Rewarded);
    return false;
}

void VantleAdsSdk::ShowBanner(AdsViewPosition position) {
    if (freeAds() || !IsBannerOKToShow() || !s_adsManager) return;
    s_adsManager->ShowBanner(position);
}

bool VantleAdsSdk::IsBannerOKToShow() {
    if (s_isRemoveAds) return false;
    // The start second itself counts: with a start of 60, the banner is allowed from 60 on.
    return AdsClock::SecondsSinceFirstLaunch() >=
           RemoteConfig::CONFIG.adsConfig.timeStartToShowBanner;
}

void VantleAdsSdk::HideBanner() {
    if (s_adsManager) s_adsManager->HideBanner();
}

bool VantleAdsSdk::isBannerLoaded() {
    return s_adsManager && s_adsManager->IsBannerReady();
}

engine::Vec2 VantleAdsSdk::GetBannerSize() {
    return s_adsManager ? s_adsManager->GetBannerSize() : engine::Vec2{0, 0};
}

// True means the request went to the back end, not that the view is already visible.
bool VantleAdsSdk::ShowMREC(std::string_view placement, AdsViewPosition position) {
    if (freeAds() || RemoteConfig::CONFIG.IsBlockAds(placement) || !IsMRECOKToShow() ||
        !s_adsManager)
        return false;
    s_adsManager->ShowMREC(position);
    return true;
}

bool VantleAdsSdk::IsMRECOKToShow() {
    if (s_isRemoveAds) return false;
    return AdsClock::SecondsSinceFirstLaunch() >=
           RemoteConfig::CONFIG.adsConfig.timeStartToShowMREC;
}

// Asks for no permission, so a view shown before ads were removed can still be taken down.
void VantleAdsSdk::HideMRECT() {
    if (s_adsManager) s_adsManager->HideMREC();
}

// Affects later checks; it does not itself hide a banner or MREC view that is already up.
void VantleAdsSdk::SetRemoveAds(bool removed) {
    s_isRemoveAds = removed;
}

bool VantleAdsSdk::isRemoveAds() {
    return s_isRemoveAds;
}

// Null without a back end, so callers must check the result.
const NativeAd* VantleAdsSdk::GetNativeAd() {
    return s_adsManager ? s_adsManager->GetNativeAd() : nullptr;
}

double VantleAdsSdk::lastTimeShowInter() {
    return s_lastTimeShowInter;
}

}  // namespace game
