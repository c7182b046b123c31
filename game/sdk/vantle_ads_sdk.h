#pragma once
// The ads front the game calls to show advertisements:
//
//   VantleAdsSdk::ShowRewarded([](bool earned) { if (earned) Unlock(); }, "House_item_unlock", {});
//
// Placements name where an advertisement is asked for; parameters are a flat list of alternating
// keys and values. Every callback is called exactly once. Without a back end (SetManager) no
// advertisement can be shown: a rewarded request answers false and an interstitial closes, both
// at once.

#include <string>
#include <string_view>
#include <vector>

#include "game/sdk/ads_manager.h"

namespace game {

class VantleAdsSdk {
public:
    VantleAdsSdk() = delete;  // only static members

    // The back end; nullptr removes it. The caller keeps it alive while it is set.
    static void SetManager(IAdsManager* manager);
    [[nodiscard]] static IAdsManager* manager();

    // True when an advertisement was started; onClosed runs either way.
    static bool ShowInterstitial(IAdsManager::OnClosed onClosed, std::string_view placement,
                                 const std::vector<std::string>& parameters);
    static bool ShowInterstitial(std::string_view placement,
                                 const std::vector<std::string>& parameters);
    static void ShowRewarded(IAdsManager::OnReward onReward, std::string_view placement,
                             const std::vector<std::string>& parameters);
};

}  // namespace game
