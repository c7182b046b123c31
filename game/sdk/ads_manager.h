#pragma once
// The back end that shows advertisements for the ads front (VantleAdsSdk). A back end calls each
// callback exactly once: when the advertisement closes, or at once when none can be shown.

#include <functional>

namespace game {

class IAdsManager {
public:
    using OnClosed = std::function<void()>;
    // True only when the reward was earned (the advertisement ran to its end).
    using OnReward = std::function<void(bool earned)>;

    virtual ~IAdsManager() = default;

    virtual void ShowInterstitial(OnClosed onClosed) = 0;
    virtual void ShowRewarded(OnReward onReward) = 0;
};

}  // namespace game
