#pragma once
// The ad pacing the remote configuration tunes (its "adsConfigStr" JSON; a key the JSON leaves
// out keeps the default here). Times are seconds; "since the first launch" is counted from the
// first start of the game on this device.

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AdsConfig {
    // Used where a pacing list is missing or empty.
    static constexpr float kFallbackSeconds = 60;

    float timeStartToShowBanner = 0;   // banner only this long after the first launch
    float timeStartToShowMREC = 0;     // medium rectangle likewise
    float timeStartToShowAppOpen = 0;  // app-open ad likewise
    float levelStartToShowBanner = 0;  // the three level values are carried; no rule reads them
    float levelStartToShowAppOpen = 0;
    bool showAppOpenFirst = false;  // one app-open ad right after start-up
    float levelStartToShowInterstitial = 0;
    // The least gap between two full-screen ads, one value per stage of listTimeStart...
    std::vector<float> listTimeBetweenShowInterstitial{40, 22};
    // When each stage starts, since the first launch; the first is also when interstitials may
    // start at all.
    std::vector<float> listTimeStartToShowInterstitial{60, 300};
    // Placements whose callers skip their interstitial (IsContain).
    std::vector<std::string> blockAdsStr{"Btn_Back_Show_List_Character",
                                         "Custom_Char_Costume_Choice_Tab_Item",
                                         "CustomChar_Screen_CostumeChoiceSelect",
                                         "Custom_Char_Costume_Choice_Color_Item",
                                         "BtnClose_Emoji_Menu",
                                         "CustomChar_Screen_CostumeChoiceRandom"};

    // No interstitial before this many seconds since the first launch.
    [[nodiscard]] float TimeStartToShowInterstitial() const;
    // The least gap between full-screen ads at this time since the first launch: the gap of the
    // latest stage already begun (strictly after its start), the last gap for stages past the
    // end of the gap list, the fallback before the first stage.
    [[nodiscard]] float TimeBetweenShowInterstitial(double secondsSinceFirstLaunch) const;
    // Whether the block list holds exactly this placement.
    [[nodiscard]] bool IsContain(std::string_view placement) const;
};

}  // namespace game
