/*
 * Answers pacing questions from the configured lists, falling back to a fixed gap when a list is
 * empty.
 */
#include "game/sdk/ads_config.h"

#include <algorithm>

namespace game {

float AdsConfig::TimeStartToShowInterstitial() const {
    return listTimeStartToShowInterstitial.empty() ? kFallbackSeconds
                                                   : listTimeStartToShowInterstitial.front();
}

float AdsConfig::TimeBetweenShowInterstitial(double secondsSinceFirstLaunch) const {
    const auto& starts = listTimeStartToShowInterstitial;
    const auto& gaps = listTimeBetweenShowInterstitial;
    if (starts.empty() || gaps.empty()) return kFallbackSeconds;
    // Walks from the latest stage back, so starts must ascend. With starts {60, 300} and gaps {40,
    // 22}, 200 gives 40, 301 gives 22 and exactly 60 gives the fallback.
    for (size_t j = starts.size(); j-- > 0;) {
        if (secondsSinceFirstLaunch > starts[j]) return j < gaps.size() ? gaps[j] : gaps.back();
    }
    return kFallbackSeconds;
}

bool AdsConfig::IsContain(std::string_view placement) const {
    return std::find(blockAdsStr.begin(), blockAdsStr.end(), placement) != blockAdsStr.end();
}

}  // namespace game
