/*
 * Checks what the ads front answers its callers, first with no back end set and then with a fake
 * one, and how an event name and its pairs become one line of text. The front's calls are static
 * and keep the back end between tests, so the fixture resets it on the way out.
 */
#include "game/sdk/vantle_ads_sdk.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/sdk/vantle_sdk.h"
#include "tests/game/sdk/ads_test_support.h"
#include "tests/support/fake_ads.h"

namespace game {
namespace {

using testing_support::FakeAds;

class VantleAdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override { ads_testing::Unpaced(); }
    void TearDown() override { ads_testing::ResetAds(); }

    // Every answer the rewarded callback got.
    static std::vector<bool> Rewarded() {
        // Filled through a reference, so the back end has to answer before ShowRewarded returns. A
        // list rather than a flag also catches a callback that ran twice or not at all.
        std::vector<bool> answers;
        VantleAdsSdk::ShowRewarded([&](bool earned) { answers.push_back(earned); },
                                   "House_item_unlock", {});
        return answers;
    }
};

TEST_F(VantleAdsSdkTest, WithoutBackEndNothingIsShownAndEveryCallbackRunsOnce) {
    EXPECT_EQ(Rewarded(), std::vector<bool>{false});
    int closed = 0;
    EXPECT_FALSE(VantleAdsSdk::ShowInterstitial([&] { ++closed; }, "ChangeRoom", {}));
    EXPECT_EQ(closed, 1);
}

TEST_F(VantleAdsSdkTest, TheBackEndDecidesWhetherTheRewardWasEarned) {
    FakeAds ads;
    VantleAdsSdk::SetManager(&ads);
    EXPECT_EQ(Rewarded(), std::vector<bool>{false});
    ads.answer = FakeAds::Answer::Earned;
    EXPECT_EQ(Rewarded(), std::vector<bool>{true});
    EXPECT_TRUE(VantleAdsSdk::ShowInterstitial("ChangeRoom", {}));
    EXPECT_EQ(ads.interstitialsShown, 1);
}

TEST(DescribeEventTest, PairsKeysWithValuesAndDropsAKeyWithoutValue) {
    EXPECT_EQ(DescribeEvent("Room_Click", {"Location", "House"}), "Room_Click Location=House");
    EXPECT_EQ(DescribeEvent("Room_Click", {"Location", "House", "Orphan"}),
              "Room_Click Location=House");
    EXPECT_EQ(DescribeEvent("Start", {}), "Start");
}

}  // namespace
}  // namespace game
