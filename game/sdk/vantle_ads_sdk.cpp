#include "game/sdk/vantle_ads_sdk.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/sdk/vantle_sdk.h"

namespace game {
namespace {

IAdsManager* s_manager = nullptr;

}  // namespace

void VantleAdsSdk::SetManager(IAdsManager* manager) {
    s_manager = manager;
}

IAdsManager* VantleAdsSdk::manager() {
    return s_manager;
}

bool VantleAdsSdk::ShowInterstitial(IAdsManager::OnClosed onClosed, std::string_view placement,
                                    const std::vector<std::string>& parameters) {
    if (!s_manager) {
        if (onClosed) onClosed();
        return false;
    }
    engine::Log::Info("ads: interstitial " + DescribeEvent(placement, parameters));
    // Back ends may call what they get without checking it.
    if (!onClosed) onClosed = [] {};
    s_manager->ShowInterstitial(std::move(onClosed));
    return true;
}

bool VantleAdsSdk::ShowInterstitial(std::string_view placement,
                                    const std::vector<std::string>& parameters) {
    return ShowInterstitial(nullptr, placement, parameters);
}

void VantleAdsSdk::ShowRewarded(IAdsManager::OnReward onReward, std::string_view placement,
                                const std::vector<std::string>& parameters) {
    if (!s_manager) {
        engine::Log::Info("ads: no rewarded advertisement for " + std::string(placement));
        if (onReward) onReward(false);
        return;
    }
    engine::Log::Info("ads: rewarded " + DescribeEvent(placement, parameters));
    if (!onReward) onReward = [](bool) {};
    s_manager->ShowRewarded(std::move(onReward));
}

}  // namespace game
