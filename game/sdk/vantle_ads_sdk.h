#pragma once
// The ads front the game calls to show advertisements:
//
//   VantleAdsSdk::ShowRewarded([](bool earned) { if (earned) Unlock(); }, "House_item_unlock", {});
//   VantleAdsSdk::ShowInterstitial("ChangeRoom", {});
//
// It owns the pacing: no interstitial before the first stage start since the first launch, a
// least gap between two full-screen advertisements (interstitial, rewarded or app-open), blocked
// placements, the free-ads and removed-ads switches; it writes every show and its outcome to the
// ads log (VantleSdk::LogAds) and hands the work to one back end (IAdsManager).
//
// Placements name where an advertisement is asked for; parameters are a flat list of alternating
// keys and values, keeping their types, added to the ads log line:
//
//   VantleAdsSdk::ShowRewarded(onReward, "UnlockCharacterSlot", {"slot_unlock", 2});
//
// Every callback is called exactly once. Without a back end nothing can be shown: a rewarded
// request answers false and an interstitial closes, both at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/sdk/ads_manager.h"
#include "game/sdk/ads_view_position.h"
#include "game/sdk/log_value.h"

namespace game {

class VantleAdsSdk {
public:
    using OnClosed = std::function<void()>;
    using OnReward = std::function<void(bool earned)>;
    using Parameters = LogParameters;

    VantleAdsSdk() = delete;  // only static members

    // Starts the ads: logs "VantleAdsSdk Init", resets the pacing clock, makes the desktop back
    // end (its consent form on the first start, then its loads) and the "VantleAppOpen" node.
    // While a back end is set a second call does nothing.
    static void InitAds();
    // Sets a back end the caller keeps alive (a test's); nullptr removes it. Resets the pacing
    // clock like InitAds.
    static void SetManager(IAdsManager* manager);
    [[nodiscard]] static IAdsManager* manager();

    // True when an advertisement was started (or with free ads); onClosed runs either way.
    static bool ShowInterstitial(OnClosed onClosed, std::string_view placement,
                                 const Parameters& parameters);
    static bool ShowInterstitial(std::string_view placement, const Parameters& parameters);
    // onReward hears true only when the reward was earned.
    static void ShowRewarded(OnReward onReward, std::string_view placement,
                             const Parameters& parameters);
    // The app-open advertisement; actionComplete (when given) runs once, shown or not.
    static void ShowAppOpen(OnClosed actionComplete = nullptr);

    // The interstitial timing gate: the first stage has begun and the least gap has passed.
    [[nodiscard]] static bool IsInterstitialOKToShow();
    // Not free ads, the gate passes, ads not removed, an interstitial loaded.
    [[nodiscard]] static bool CheckNeedShowInterstitial();
    [[nodiscard]] static bool IsInterstitialReady();
    [[nodiscard]] static bool IsRewardedReady();

    static void ShowBanner(AdsViewPosition position);
    [[nodiscard]] static bool IsBannerOKToShow();
    static void HideBanner();
    [[nodiscard]] static bool isBannerLoaded();
    [[nodiscard]] static engine::Vec2 GetBannerSize();
    // False with free ads, for a blocked placement, before its start time or without back end.
    static bool ShowMREC(std::string_view placement, AdsViewPosition position);
    [[nodiscard]] static bool IsMRECOKToShow();
    static void HideMRECT();

    static void SetRemoveAds(bool removed);
    [[nodiscard]] static bool isRemoveAds();
    [[nodiscard]] static const NativeAd* GetNativeAd();

    // Real seconds since the app started at which the last full-screen advertisement started or
    // closed (0 after InitAds).
    [[nodiscard]] static double lastTimeShowInter();

private:
    static bool freeAds();
};

}  // namespace game
