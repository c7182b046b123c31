#pragma once
// The game's remotely tuned values: ad pacing, blocked placements, per-button interstitial
// switches, the number of free character slots and one version number per remote table.
//
//   if (RemoteConfig::CONFIG.IsBlockAds(placement)) return false;
//   const float gap = RemoteConfig::CONFIG.GetTimeBetweenShowInterstitial(secondsSinceFirstLaunch);
//
// CONFIG holds the defaults below from the start of the run until a remote set of values arrives
// (RemoteConfigLoader), then that set for the rest of the run: it is replaced as a whole, so code
// that copied a value before keeps the default. Each field's remote key is its name. Main thread
// only.

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "game/sdk/ads_config.h"
#include "game/sdk/ads_inter_config.h"

namespace game {

struct RemoteConfig {
    static RemoteConfig CONFIG;

    int appVersion = 0;
    // JSON of the pacing record, decoded into adsConfig; empty: the default pacing.
    std::string adsConfigStr;
    AdsConfig adsConfig;  // never taken from the remote set itself
    // Comma-separated placements that never show an interstitial, decoded into setBlockAds.
    std::string blockAdsStr = "test1,test2";
    std::set<std::string, std::less<>> setBlockAds;  // never taken from the remote set itself
    int costumePriceConfigVersion = 0;
    std::string costumePriceConfigURL;  // empty: the costume table's own URL
    // How many free custom characters the character record creates when it starts.
    int numberCustomCharFree = 1;
    int emojiConfigVersion = 0;
    int hairConfigVersion = 0;
    int clothesShopConfigVersion = 0;
    int bedRoomConfigVersion = 0;
    AdsInterConfig adsInterConfig;  // never taken from the remote set itself
    // JSON of the per-button switches, decoded into adsInterConfig; empty: every switch on.
    std::string adsInterConfigStr;
    // Whether a dress-up tab with an ad icon asks for a rewarded ad.
    bool isShowAdsTabItem = true;
    int itemAdsConfigVersion = 0;

    // Whether the remote block list holds the placement; an empty placement is never blocked.
    [[nodiscard]] bool IsBlockAds(std::string_view placement) const;
    // Whether the pacing's own block list (its callers check it) holds exactly this placement.
    [[nodiscard]] bool IsContain(std::string_view placement) const;

    // The ad pacing reads.
    [[nodiscard]] bool IsShowAppOpenFirst() const { return adsConfig.showAppOpenFirst; }
    [[nodiscard]] float GetTimeStartToShowBanner() const { return adsConfig.timeStartToShowBanner; }
    [[nodiscard]] float GetTimeStartToShowMREC() const { return adsConfig.timeStartToShowMREC; }
    [[nodiscard]] float GetTimeStartToShowAppOpen() const {
        return adsConfig.timeStartToShowAppOpen;
    }
    [[nodiscard]] float GetTimeStartToShowInterstitial() const {
        return adsConfig.TimeStartToShowInterstitial();
    }
    [[nodiscard]] float GetTimeBetweenShowInterstitial(double secondsSinceFirstLaunch) const {
        return adsConfig.TimeBetweenShowInterstitial(secondsSinceFirstLaunch);
    }

    // Decodes the three texts into adsConfig, setBlockAds and adsInterConfig. A text that does
    // not decode is logged and gives that one field its default; the rest stands.
    void DecodeData();
};

}  // namespace game
