/*
 * Picks the ad unit for a requested format and fills the settings object from the fields of its
 * asset, one reader call for each JSON key.
 */
#include "game/sdk/vantle_config.h"

#include "engine/scene/asset_registry.h"

namespace game {

std::string VantleConfig::AdUnit(AdFormat format) const {
    const std::string* configured = nullptr;
    switch (format) {
        case AdFormat::Banner:
            configured = &admobBanner;
            break;
        case AdFormat::Interstitial:
            configured = &admobInterstitial;
            break;
        case AdFormat::Rewarded:
            configured = &admobRewarded;
            break;
        case AdFormat::AppOpen:
            configured = &admobAppOpen;
            break;
        case AdFormat::Native:
            configured = &admobNative;
            break;
    }
    // Tested before the test-unit switch, so a format with no configured unit stays off in test
    // builds too; a format value outside the switch leaves the pointer null and also ends here.
    if (!configured || configured->empty()) return {};
    // From here the configured text has only served to show that the format is wanted.
    if (kTestAdUnitsOnly) return "test/" + std::string(Name(format));
    return *configured;
}

REGISTER_ASSET(VantleConfig, [](VantleConfig& self, const engine::FieldReader& in) {
    in("freeAds", self.freeAds);
    in("admobBanner", self.admobBanner);
    in("admobInterstitial", self.admobInterstitial);
    in("admobRewarded", self.admobRewarded);
    in("admobAppOpen", self.admobAppOpen);
    in("admobNative", self.admobNative);
    in("admobBannerCollapsible", self.admobBannerCollapsible);
    in("childDirected", self.childDirected);
    in("appToken", self.appToken);
    in("adjustAppToken", self.adjustAppToken);
});

}  // namespace game
