#pragma once
// What the ads tests share: a back end that answers as the test says, and the clocks set for a
// case (time since the first launch, the pacing values).

#include <chrono>
#include <functional>
#include <vector>

#include "game/sdk/ads_manager.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_sdk.h"

namespace game::ads_testing {

// Answers every show at once (shown, earned as set), or keeps the callback when `holds` is set.
class ScriptedAds final : public IAdsManager {
public:
    bool ready = true;
    bool earns = true;
    bool holds = false;
    int interstitials = 0;
    int rewarded = 0;
    int appOpens = 0;
    int banners = 0;
    // The banner is on screen, and where it was asked for.
    bool bannerShown = false;
    AdsViewPosition bannerPosition = AdsViewPosition::TopLeft;
    std::function<void(bool)> held;

    void ShowAppOpen(OnClosed onClosed) override {
        ++appOpens;
        Answer(std::move(onClosed), true);
    }
    void ShowInterstitial(OnClosed onClosed) override {
        ++interstitials;
        Answer(std::move(onClosed), true);
    }
    void ShowRewarded(OnReward onReward) override {
        ++rewarded;
        Answer(std::move(onReward), earns);
    }
    void ShowBanner(AdsViewPosition position) override {
        ++banners;
        bannerShown = true;
        bannerPosition = position;
    }
    void HideBanner() override { bannerShown = false; }
    [[nodiscard]] bool IsRewardedReady() const override { return ready; }
    [[nodiscard]] bool IsInterstitialReady() const override { return ready; }

private:
    void Answer(std::function<void(bool)> callback, bool result) {
        if (holds) {
            held = std::move(callback);
        } else {
            callback(result);
        }
    }
};

// The first launch was this many seconds ago.
inline void FirstLaunchAgo(int64_t seconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    VantleSdk::timeFirstOpen =
        std::chrono::duration_cast<std::chrono::seconds>(now).count() - seconds;
}

// Pacing that lets every interstitial through.
inline void Unpaced() {
    RemoteConfig::CONFIG.adsConfig.listTimeStartToShowInterstitial = {-1};
    RemoteConfig::CONFIG.adsConfig.listTimeBetweenShowInterstitial = {0};
}

// Puts back everything the ads tests change.
inline void ResetAds() {
    VantleAdsSdk::SetManager(nullptr);
    VantleAdsSdk::SetRemoveAds(false);
    RemoteConfig::CONFIG = {};
    VantleSdk::timeFirstOpen = 0;
}

}  // namespace game::ads_testing
