// The SDK front: its start on the splash's first frame, the first-open time and play count over
// relaunches, the event lines it sends, and the analytics and attribution files.
#include "game/sdk/vantle_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/data_files.h"
#include "engine/storage/preferences.h"
#include "game/framework/splash_scene.h"
#include "game/sdk/adjust_manager.h"
#include "game/sdk/app_utils.h"
#include "game/sdk/firebase_manager.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_log.h"
#include "tests/game/sdk/ads_test_support.h"
#include "tests/game/sdk/json_lines.h"
#include "tests/game/sdk/log_service_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using game::AdjustManager;
using game::FirebaseManager;
using game::VantleLog;
using game::VantleSdk;
using testing::ElementsAre;

class VantleSdkTest : public sdk_test::LogServiceTest {
protected:
    // The ads front holds its back end in static state, and one test points it at a local object.
    // Without the reset the next test would start with a pointer to an object that is gone.
    ~VantleSdkTest() override { game::ads_testing::ResetAds(); }

    // Call this before the SDK starts, because the services take their settings from the file at
    // that time. A failed write ends just this helper, since ASSERT_TRUE returns from the function
    // it stands in and the test goes on.
    void WriteSettings(const nlohmann::json& settings) {
        ASSERT_TRUE(engine::DataFiles::WriteText("sdk_settings.json", settings.dump()));
    }
    void WriteServiceSettings() {
        WriteSettings({{"logServiceUrl", server.Url()},
                       {"appToken", kToken},
                       {"attributionToken", "attribution-test"}});
    }
    // The splash on its first frame starts the SDK.
    void StartSplash() {
        world.CreateNode("Splash").AddComponent<game::SplashScene>();
        world.Step(kFrame);
    }
    // The check finishes on a worker and is taken over on the main thread, so the world has to
    // keep stepping while this waits. Sleeping alone would not get there.
    bool AnalyticsAvailable() {
        return FramesUntil([] { return FirebaseManager::firebaseInitialized(); }, 600);
    }
    // Every line of a JSON-lines file of the data directory.
    std::vector<nlohmann::json> JsonLines(const std::string& name) {
        return sdk_test::ReadJsonLines(data / name);
    }
};

TEST_F(VantleSdkTest, TheSplashStartsEachServiceInOrderOnItsFirstFrame) {
    WriteServiceSettings();
    testing_support::LogCapture captured;
    StartSplash();
    EXPECT_TRUE(VantleSdk::isInitialized);
    const std::vector<std::string> steps = {"Vantle SDK RuntimeInit", "VantleLog Init",
                                            "AdjustManager Init", "FirebaseManager Init",
                                            "VantleAdsSdk Init"};
    std::vector<std::string> seen;
    // Keeps the start lines in the order they were logged and skips the rest. A service that
    // starts twice, too early or not at all therefore makes the comparison fail.
    for (const auto& line : captured.lines())
        if (std::find(steps.begin(), steps.end(), line.text) != steps.end())
            seen.push_back(line.text);
    EXPECT_EQ(seen, steps);
    EXPECT_TRUE(AdjustManager::started());

    // The analytics check answers from its worker; the main thread makes the service available.
    EXPECT_FALSE(FirebaseManager::firebaseInitialized());
    // The login event is written when analytics becomes available, so the file can be read only
    // after this wait.
    ASSERT_TRUE(AnalyticsAvailable());
    const auto lines = JsonLines("analytics_events.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "login");
    const auto infos = captured.At(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "InitRemoteConfig"), infos.end());
    ASSERT_TRUE(SessionStarted());
}

TEST_F(VantleSdkTest, FirstOpenTimeAndPlayCountLastOverRelaunches) {
    // Taken before the start, so that together with the clock read afterwards it encloses the
    // stored time. An exact value would fail whenever a second ticks over in between.
    const int64_t before = game::AppUtils::CurrentTimeSeconds();
    {
        // The inner scope ends the first world before the second begins, as a relaunch would.
        engine::World firstRun;
        VantleSdk::RuntimeInit(firstRun);
        EXPECT_GE(VantleSdk::timeFirstOpen, before);
        EXPECT_LE(VantleSdk::timeFirstOpen, game::AppUtils::CurrentTimeSeconds());
        EXPECT_EQ(VantleSdk::countPlay, 0);
        // Starting a level raises the play count and winning it does not, so the two calls leave
        // it at 1.
        VantleSdk::LogPlay(game::GameLoggerLevelPlayState::PLAY, {});
        VantleSdk::LogPlay(game::GameLoggerLevelPlayState::WIN, {});
        EXPECT_EQ(VantleSdk::countPlay, 1);
    }
    // Copied first because ResetSdk clears the static values. What the second run shows can then
    // have come only from the stored preferences.
    const int64_t firstOpen = VantleSdk::timeFirstOpen;
    ResetSdk();
    engine::World secondRun;
    VantleSdk::RuntimeInit(secondRun);
    EXPECT_EQ(VantleSdk::timeFirstOpen, firstOpen);
    EXPECT_EQ(VantleSdk::countPlay, 1);
    EXPECT_EQ(secondRun.System<engine::Preferences>().GetString("pref_time_first_open"),
              std::to_string(firstOpen));
}

TEST_F(VantleSdkTest, ADamagedFirstOpenTimeOrAMissingTokenDoesNotStopTheStart) {
    struct Case {
        const char* what;
        const char* storedTime;
        const char* attributionToken;
        bool attribution;
    };
    // The first three cases spoil the stored time and keep a token; the last has a good time and
    // no token. \"12x\" must not be read as 12, and \"-5\" is a proper number but no possible
    // time.
    const Case cases[] = {
        {"not a number", "soon", "a", true},
        {"a number with text after it", "12x", "a", true},
        {"a negative time", "-5", "a", true},
        {"no attribution token", "1700000000", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSdk();
        WriteSettings({{"attributionToken", c.attributionToken}});
        testing_support::LogCapture captured;
        engine::World run;
        // Stored before RuntimeInit, which reads it during the start.
        run.System<engine::Preferences>().SetString("pref_time_first_open", c.storedTime);
        VantleSdk::RuntimeInit(run);
        EXPECT_TRUE(VantleSdk::isInitialized);
        EXPECT_EQ(AdjustManager::started(), c.attribution);
        const auto infos = captured.At(engine::LogLevel::Info);
        // The ads front is the last service to start, so its line shows that the start ran through
        // to the end.
        EXPECT_NE(std::find(infos.begin(), infos.end(), "VantleAdsSdk Init"), infos.end());
        // The attribution flag also marks the damaged times here, because just those cases have a
        // token. A damaged time gives one warning, while a missing token is a normal setup and
        // gives none. A new case with both or neither would need a flag of its own.
        EXPECT_EQ(captured.At(engine::LogLevel::Warning).size(), c.attribution ? 1u : 0u);
        if (c.attribution) {
            // A damaged time is replaced by the current one and written back, so the next launch
            // finds a proper number and keeps it.
            EXPECT_GT(VantleSdk::timeFirstOpen, 1700000000);
            EXPECT_EQ(run.System<engine::Preferences>().GetString("pref_time_first_open"),
                      std::to_string(VantleSdk::timeFirstOpen));
        } else {
            EXPECT_EQ(VantleSdk::timeFirstOpen, 1700000000);
        }
    }
}

TEST_F(VantleSdkTest, EventsCarryTheirNameAndPlayCountAfterTheCallersPairs) {
    // If this were sent or held back for later, the server would see a third request and the exact
    // match at the end would fail.
    VantleSdk::LogEvent("Room_Click", {"Location", "Bedroom"});  // before the start: nothing
    WriteServiceSettings();
    StartSplash();
    ASSERT_TRUE(SessionStarted());
    VantleSdk::LogEvent("Room_Click", {"Location", "Bedroom"});
    VantleSdk::LogEvent("CustomChar_Click", {"Location", "City Map", "dangling"});
    ASSERT_TRUE(FramesUntil([] { return VantleLog::Instance()->requestsInFlight() == 0; }));
    // Compared without order because direct sends run side by side. Inside a request the order
    // does count: the caller's pairs, then eventName, then countPlay. The word \"dangling\" has no
    // value and is left out.
    EXPECT_THAT(
        server.TargetsWith("/log/v1/log/"),
        testing::UnorderedElementsAre(
            EventTarget("log_evt?Location=Bedroom&eventName=Room_Click&countPlay=_i0"),
            EventTarget("log_evt?Location=City%20Map&eventName=CustomChar_Click&countPlay=_i0")));
}

TEST_F(VantleSdkTest, RepeatedShowLinesAreThrottledButNoOutcomeIsDropped) {
    WriteServiceSettings();
    StartSplash();
    ASSERT_TRUE(SessionStarted());
    // Analytics drops events until it is available, so without this wait the list checked at the
    // end would lack its first lines.
    ASSERT_TRUE(AnalyticsAvailable());
    using Type = game::GameLoggerAdsType;
    using State = game::GameLoggerAdsState;
    struct Case {
        float after;  // seconds since the line before
        Type type;
        State state;
        const char* placement;
        game::LogParameters pairs;
        const char* sent;  // the request, or nullptr when the line is dropped
    };
    // A show 0.1 seconds after the line before is dropped, and one after 0.4 seconds is sent. The
    // complete line at 0 seconds and the fail line at 0.1 are both sent, since an outcome is not
    // throttled.
    const Case cases[] = {
        {0.4f,
         Type::REWARDED,
         State::SHOW,
         "UnlockCharacterSlot",
         {"slot_unlock", 2},
         "log_ads?slot_unlock=_i2&type=REWARDED&state=SHOW&placement=UnlockCharacterSlot&"
         "countPlay=_i0"},
        {0.1f, Type::REWARDED, State::SHOW, "UnlockCharacterSlot", {}, nullptr},
        {0,
         Type::REWARDED,
         State::COMPLETE,
         "UnlockCharacterSlot",
         {},
         "log_ads?type=REWARDED&state=COMPLETE&placement=UnlockCharacterSlot&countPlay=_i0"},
        {0.1f,
         Type::INTERSTITIAL,
         State::FAIL,
         "ChangeRoom",
         {},
         "log_ads?type=INTERSTITIAL&state=FAIL&placement=ChangeRoom&countPlay=_i0"},
        {0.4f,
         Type::INTERSTITIAL,
         State::SHOW,
         "ChangeRoom",
         {},
         "log_ads?type=INTERSTITIAL&state=SHOW&placement=ChangeRoom&countPlay=_i0"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Time moves before the line is logged, so each gap is counted from the case above. A gap
        // of 0 puts two lines in the same frame.
        Seconds(c.after);
        VantleSdk::LogAds(c.type, c.state, c.placement, c.pairs);
        if (c.sent) expected.push_back(EventTarget(c.sent));
    }
    ASSERT_TRUE(FramesUntil([] { return VantleLog::Instance()->requestsInFlight() == 0; }));
    EXPECT_THAT(server.TargetsWith("/log/v1/log/"), testing::UnorderedElementsAreArray(expected));
    std::vector<std::string> analytics;
    for (const auto& line : JsonLines("analytics_events.jsonl"))
        analytics.push_back(line["event"]);
    // The order is checked here because the file is written line by line, unlike the requests. The
    // dropped show is missing from it too, and the failed interstitial goes to the log service
    // alone.
    EXPECT_THAT(analytics, ElementsAre("login", "ad_show_rewarded", "ad_complete_rewarded",
                                       "ad_show_interstitial"));
}

TEST_F(VantleSdkTest, TheAdsFrontSendsEveryShowAndItsOutcomeWithTypedParameters) {
    WriteServiceSettings();
    StartSplash();
    ASSERT_TRUE(SessionStarted());
    game::ads_testing::ScriptedAds ads;
    game::VantleAdsSdk::SetManager(&ads);
    game::ads_testing::Unpaced();
    // Lets the throttle run out, so the first show is sent whatever was logged during the start.
    Seconds(0.4f);
    // Each back end answers at once: a show and its outcome share a frame, and the next show
    // follows within the throttle.
    std::vector<std::string> answers;
    game::VantleAdsSdk::ShowRewarded(
        [&](bool earned) { answers.push_back(earned ? "earned" : "not earned"); },
        "UnlockCharacterSlot", {"slot_unlock", 2});
    // From here the back end refuses the reward, which turns the outcome line from COMPLETE into
    // FAIL.
    ads.earns = false;
    game::VantleAdsSdk::ShowRewarded(
        [&](bool earned) { answers.push_back(earned ? "earned" : "not earned"); }, "PlayRoom",
        {"CoffeeCupBox", "Refill"});
    game::VantleAdsSdk::ShowInterstitial([&] { answers.push_back("closed"); }, "ChangeRoom", {});
    EXPECT_THAT(answers, ElementsAre("earned", "not earned", "closed"));
    ASSERT_TRUE(FramesUntil([] { return VantleLog::Instance()->requestsInFlight() == 0; }));
    // Three shows and three outcomes make six lines, but four requests. The second and third shows
    // fall in the same frame as the first and are throttled, while the outcomes get through. The
    // number 2 travels as _i2 and the text Refill as it is.
    EXPECT_THAT(server.TargetsWith("/log/v1/log/"),
                testing::UnorderedElementsAre(
                    EventTarget("log_ads?slot_unlock=_i2&type=REWARDED&state=SHOW&"
                                "placement=UnlockCharacterSlot&countPlay=_i0"),
                    EventTarget("log_ads?slot_unlock=_i2&type=REWARDED&state=COMPLETE&"
                                "placement=UnlockCharacterSlot&countPlay=_i0"),
                    EventTarget("log_ads?CoffeeCupBox=Refill&type=REWARDED&state=FAIL&"
                                "placement=PlayRoom&countPlay=_i0"),
                    EventTarget("log_ads?type=INTERSTITIAL&state=COMPLETE&placement=ChangeRoom&"
                                "countPlay=_i0")));
}

TEST_F(VantleSdkTest, AnalyticsAndAttributionWriteOneJsonLinePerEvent) {
    FirebaseManager::LogEvent("Room_Click", "Location", "Bedroom");  // not available yet
    WriteSettings({{"attributionToken", "attribution-test"}});
    StartSplash();
    ASSERT_TRUE(AnalyticsAvailable());
    // Taken just before the events, in milliseconds like the time field it is compared with below.
    const int64_t before = game::AppUtils::CurrentTimeMiliseconds();
    FirebaseManager::LogEvent("Room_Click", "Location", "Bedroom");
    FirebaseManager::LogAdImpression("Admob", 0.0012, "USD");
    AdjustManager::TrackAdRevenue("admob_sdk", 0.0012, "USD");

    const auto events = JsonLines("analytics_events.jsonl");
    // The login event and the two logged after the wait. A fourth line would mean that the early
    // event had been kept and written later.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "login");
    EXPECT_EQ(events[1]["event"], "Room_Click");
    EXPECT_EQ(events[1]["parameters"], (nlohmann::json{{"Location", "Bedroom"}}));
    EXPECT_EQ(events[2]["event"], "ad_impression");
    EXPECT_EQ(events[2]["parameters"],
              (nlohmann::json{{"ad_platform", "Admob"}, {"value", 0.0012}, {"currency", "USD"}}));
    EXPECT_GE(events[2]["time"].get<int64_t>(), before);
    const auto revenue = JsonLines("attribution_revenue.jsonl");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["source"], "admob_sdk");
    EXPECT_EQ(revenue[0]["value"], 0.0012);
    EXPECT_EQ(revenue[0]["currency"], "USD");
    // The attribution token is in the settings but must not be copied into the revenue file.
    EXPECT_EQ(revenue[0].dump().find("attribution-test"), std::string::npos);
}

}  // namespace
