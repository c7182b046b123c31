#pragma once
// The back end that loads and shows advertisements for the ads front (VantleAdsSdk). A back end
// calls each show callback exactly once: when the advertisement closes, at once when none can be
// shown, or when a show fails; a show asked for while another full-screen advertisement is open
// answers at once with the failure result.

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "game/sdk/ad_format.h"
#include "game/sdk/ads_view_position.h"

namespace game {

// A loaded native advertisement: what a screen would lay out in its own style.
struct NativeAd {
    std::string headline;
};

class IAdsManager {
public:
    // shown: the advertisement was on screen (false when none was ready or its show failed).
    using OnClosed = std::function<void(bool shown)>;
    // earned: the reward was earned (the advertisement ran to its end).
    using OnReward = std::function<void(bool earned)>;

    virtual ~IAdsManager() = default;

    virtual void ShowAppOpen(OnClosed onClosed) = 0;
    virtual void ShowInterstitial(OnClosed onClosed) = 0;
    virtual void ShowRewarded(OnReward onReward) = 0;
    // A back end without banners, medium rectangles or native ads keeps these defaults.
    virtual void ShowBanner(AdsViewPosition /*position*/) {}
    virtual void SetBannerPosition(AdsViewPosition /*position*/) {}
    virtual void HideBanner() {}
    virtual void ShowMREC(AdsViewPosition /*position*/) {}
    virtual void HideMREC() {}
    // A show request found this format not ready: a back end waiting to load it again may
    // load it now.
    virtual void LoadIfEmpty(AdFormat /*format*/) {}
    [[nodiscard]] virtual bool IsRewardedReady() const = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    [[nodiscard]] virtual bool IsBannerReady() const { return false; }
    // Width and height in screen pixels; (0, 0) without a banner.
    [[nodiscard]] virtual engine::Vec2 GetBannerSize() const { return {0, 0}; }
    // The last native advertisement loaded, or nullptr.
    [[nodiscard]] virtual const NativeAd* GetNativeAd() const { return nullptr; }
};

}  // namespace game
