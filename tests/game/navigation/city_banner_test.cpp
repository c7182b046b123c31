// The banner advertisement of the city map: none over a fresh city, shown when the player comes
// back from a room, gone as soon as the player leaves the map again or the title covers it.
#include <string>
#include <vector>

#include "game/navigation/map_controller.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "tests/game/navigation/city_test.h"
#include "tests/game/sdk/ads_test_support.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

class CityBannerTest : public CityTest {
protected:
    CityBannerTest() {
        ads.ready = false;  // no interstitial between the taps
        VantleAdsSdk::SetManager(&ads);
    }
    ~CityBannerTest() override { ads_testing::ResetAds(); }

    void SetUp() override {
        Open("City");
        Tap(kPlay);
        Seconds(0.2f);
    }
    // Into the house and back to the map by the room's back button.
    void VisitTheHouse() {
        Tap(kHouse);
        Settle();
        Seconds(1.5f);  // the room's loading bar
        Tap(kRoomBack);
        Settle();
    }

    ads_testing::ScriptedAds ads;
};

TEST_F(CityBannerTest, OnlyTheMapTheRoomsLeadBackToShowsTheBanner) {
    EXPECT_FALSE(ads.bannerShown) << "Play alone";
    VisitTheHouse();
    ASSERT_EQ(sceneChanges, (std::vector<std::string>{"House", "City"}));
    EXPECT_TRUE(ads.bannerShown);
    EXPECT_EQ(ads.bannerPosition, AdsViewPosition::BottomCenter);
}

TEST_F(CityBannerTest, TheTitleScreenHidesItAndPlayBringsItBack) {
    VisitTheHouse();
    ASSERT_TRUE(ads.bannerShown);
    Tap(kBackButton);
    Settle();
    EXPECT_FALSE(ads.bannerShown) << "it would cover the foot of Play";
    Tap(kPlay);
    Seconds(0.2f);
    EXPECT_TRUE(ads.bannerShown);
}

// Leaving the map hides the banner; a room that does not open brings the map back with it.
struct LeaveCase {
    const char* what;
    float cameraX;
    engine::Vec2 at;
    float hiddenAfter;  // seconds after the tap; negative: never hidden
    std::vector<std::string> sceneChanges;
};

class LeavingTheMap : public CityBannerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheMap, HidesTheBanner) {
    const LeaveCase& c = GetParam();
    VisitTheHouse();
    ASSERT_TRUE(ads.bannerShown);
    sceneChanges.clear();
    Find<MapController>().camera()->transform().SetPosition({c.cameraX, 0, -10});
    testing_support::LogCapture log;  // the room that does not load says so
    Tap(c.at);
    if (c.hiddenAfter > 0) {
        EXPECT_TRUE(ads.bannerShown) << "the banner waits for the zoom";
        Seconds(c.hiddenAfter);
    }
    EXPECT_EQ(ads.bannerShown, c.hiddenAfter < 0);
    Settle();
    EXPECT_EQ(ads.bannerShown, c.hiddenAfter < 0);
    EXPECT_EQ(sceneChanges, c.sceneChanges);
}

INSTANTIATE_TEST_SUITE_P(
    City, LeavingTheMap,
    ::testing::Values(LeaveCase{"ABuildingAsItsZoomArrives",
                                0,
                                CityTest::kHouse,
                                MapController::kZoomSeconds,
                                {"House"}},
                      LeaveCase{"AddCharacterAtOnce", 0, CityTest::kAddButton, 0, {"Dress"}},
                      LeaveCase{"ARoomThatDoesNotOpenGivesItBack", 6, CityTest::kBarber, -1, {}}),
    [](const ::testing::TestParamInfo<LeaveCase>& c) { return std::string(c.param.what); });

}  // namespace
}  // namespace game::fixtures
