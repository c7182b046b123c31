#pragma once
// An ads back end for tests. Interstitials close at once, shown; app-open ads are never ready.
// A rewarded request is counted and answered as told: earned, not earned, or later by Finish
// (the advertisement watched to the end or closed early).
//
//   FakeAds ads;
//   game::VantleAdsSdk::SetManager(&ads);
//   ads.answer = FakeAds::Answer::Earned;

#include <utility>

#include "game/sdk/ads_manager.h"

namespace testing_support {

class FakeAds final : public game::IAdsManager {
public:
    enum class Answer { Earned, NotEarned, Later };

    Answer answer = Answer::NotEarned;
    bool rewardedReady = true;  // false: no rewarded advertisement could load
    int rewardedShown = 0;
    int interstitialsShown = 0;

    void ShowAppOpen(OnClosed onClosed) override { onClosed(false); }
    void ShowInterstitial(OnClosed onClosed) override {
        ++interstitialsShown;
        onClosed(true);
    }
    void ShowRewarded(OnReward onReward) override {
        ++rewardedShown;
        if (answer == Answer::Later)
            _pending = std::move(onReward);
        else
            onReward(answer == Answer::Earned);
    }
    [[nodiscard]] bool IsRewardedReady() const override { return rewardedReady; }
    [[nodiscard]] bool IsInterstitialReady() const override { return true; }

    // The rewarded advertisement held back ends: watched to the end or closed early.
    void Finish(bool earned) {
        OnReward answerNow = std::move(_pending);
        _pending = nullptr;
        if (answerNow) answerNow(earned);
    }

private:
    OnReward _pending;
};

}  // namespace testing_support
