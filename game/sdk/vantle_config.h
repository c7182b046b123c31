#pragma once
// The publisher SDK's designer settings, read once from
// content/resources/SingletonAssets/Game.VantleConfig.json:
//
//   {"type": "VantleConfig", "freeAds": false, "admobInterstitial": "...", "childDirected": true}
//
//   const VantleConfig* config = VantleConfig::instance();  // nullptr when the file is missing

#include <string>

#include "game/framework/asset_singleton.h"
#include "game/sdk/ad_format.h"

namespace game {

class VantleConfig : public AssetSingleton<VantleConfig> {
public:
    // Desktop and development builds ask only for test ad units, never for the live ones.
    static constexpr bool kTestAdUnitsOnly =
#if defined(__ANDROID__) && defined(NDEBUG)
        false;
#else
        true;
#endif

    // No interstitial, rewarded ad or banner is shown, and their requests succeed at once; the
    // app-open ad is not affected.
    bool freeAds = false;
    // Ad unit identifiers; an empty one means that format is never loaded.
    std::string admobBanner;
    std::string admobInterstitial;
    std::string admobRewarded;
    std::string admobAppOpen;
    std::string admobNative;
    bool admobBannerCollapsible = false;  // the banner asks to be collapsible
    // The game is made for children: ad requests say so, and are never personalised.
    bool childDirected = true;
    // The log service's and the attribution service's application tokens.
    std::string appToken = "yolk";
    std::string adjustAppToken;

    // The unit an ad of this format is asked from: empty when none is configured, a test unit
    // of that format where kTestAdUnitsOnly holds.
    [[nodiscard]] std::string AdUnit(AdFormat format) const;
};

}  // namespace game
