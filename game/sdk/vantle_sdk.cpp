/*
 * Starts the SDK services in order and passes game, ad, play and purchase events to them.
 * RuntimeInit must run first: it restores the first-open time and the play count, starts the log,
 * attribution, Firebase and ads parts, and only then sets isInitialized. Until that flag is set,
 * the log methods send nothing to the services, though LogEvent and LogAds may still write to the
 * engine log. Events go out through VantleLog, with the play count added, and some ad outcomes go
 * to Firebase too.
 */
#include "game/sdk/vantle_sdk.h"

#include <algorithm>
#include <charconv>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/sdk/adjust_manager.h"
#include "game/sdk/app_utils.h"
#include "game/sdk/firebase_manager.h"
#include "game/sdk/sdk_settings.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_log.h"

namespace game {
namespace {

// The stored first-open time; a new one (now) when none is stored or what is stored is not a
// time, so a damaged preference cannot stop the start.
int64_t ReadTimeFirstOpen(engine::Preferences& preferences) {
    const std::string text = preferences.GetString(VantleSdk::kPrefTimeFirstOpen, "0");
    int64_t time = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), time);
    // from_chars accepts a leading number, so "12ab" would pass as 12 without the test that the
    // whole text was read.
    if (ec != std::errc() || end != text.data() + text.size() || time < 0) {
        engine::Log::Warning(
            "Vantle SDK: pref_time_first_open holds no time; the first open "
            "counts from now");
        time = 0;
    }
    if (time == 0) {
        // Milliseconds to whole seconds: 1700000000500 is stored as 1700000000.
        time = AppUtils::CurrentTimeMiliseconds() / 1000;
        preferences.SetString(VantleSdk::kPrefTimeFirstOpen, std::to_string(time));
    }
    return time;
}

// The caller's pairs with these appended; a last key without its value is left out first, so it
// cannot pair up with an appended one.
LogParameters WithPairs(const LogParameters& keyValues, std::initializer_list<LogValue> pairs) {
    // Integer division rounds down to whole pairs: five values give 5 / 2 * 2 = 4, so the fifth is
    // left out.
    LogParameters line(keyValues.begin(), keyValues.begin() + keyValues.size() / 2 * 2);
    line.insert(line.end(), pairs);
    return line;
}

double UnscaledTime() {
    const engine::World* world = engine::World::Current();
    // Without a current world the time is 0.
    return world ? world->time().unscaledTime : 0;
}

// True (and the time taken) when the last line of this kind is at least the throttle away.
bool PassesThrottle(double& lastTime) {
    // A refused call leaves lastTime alone, so frequent calls cannot push the next accepted line
    // further away. After RuntimeInit lastTime is 0, so calls within the first kLogThrottleSeconds
    // of the world's clock are refused.
    const double now = UnscaledTime();
    if (now - lastTime < VantleSdk::kLogThrottleSeconds) return false;
    lastTime = now;
    return true;
}

}  // namespace

void VantleSdk::RuntimeInit(engine::World& world) {
    engine::Log::Info("Vantle SDK RuntimeInit");
    isInitialized = false;
    lastTimeLogAds = 0;
    lastTimeLogPlay = 0;
    auto& preferences = world.System<engine::Preferences>();
    timeFirstOpen = ReadTimeFirstOpen(preferences);
    // A negative stored count is raised to 0.
    countPlay = std::max(0, preferences.GetInt(kPrefCountPlay, 0));

    const SdkSettings settings = SdkSettings::Load();
    if (settings.logServiceUrl.empty()) {
        engine::Log::Info("VantleLog off: no log service URL is set");
    } else {
        // The version is worked out here and kept by the log component, so a test id set later
        // does not change it. The result may be nullptr; VantleLog::Log then does nothing.
        VantleLog::Init(world, {.baseUrl = settings.logServiceUrl,
                                .appToken = settings.appToken,
                                .appVersion = VantleLog::VersionNumber(
                                    engine::Application::version(), abTestId)});
    }
    AdjustManager::Init(world, settings.attributionToken);
    FirebaseManager::Init(world);
    VantleAdsSdk::InitAds();
    // Set last, so events logged during the steps above are not sent.
    isInitialized = true;
}

void VantleSdk::LogEvent(std::string_view eventName, const LogParameters& keyValues) {
    engine::Log::Info("event: " + DescribeEvent(eventName, keyValues));
    if (!isInitialized) return;
    VantleLog::Log("log_evt",
                   WithPairs(keyValues, {"eventName", eventName, "countPlay", countPlay}));
}

void VantleSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state,
                       std::string_view placement, const LogParameters& keyValues) {
    using Type = GameLoggerAdsType;
    using State = GameLoggerAdsState;
    // The state is tested first, so only SHOW lines use the throttle or move its clock. A refused
    // SHOW leaves no trace, neither in the engine log nor in Firebase, while its later outcome is
    // still logged.
    if (state == State::SHOW && !PassesThrottle(lastTimeLogAds)) return;
    const LogParameters line =
        WithPairs(keyValues, {"type", Name(adsType), "state", Name(state), "placement", placement,
                              "countPlay", countPlay});
    engine::Log::Info("ads: " + DescribeEvent("log_ads", line));
    if (!isInitialized) return;
    VantleLog::Log("log_ads", line);
    if (adsType == Type::INTERSTITIAL && state == State::SHOW) {
        FirebaseManager::Log("ad_show_interstitial");
    } else if (adsType == Type::REWARDED && state == State::SHOW) {
        FirebaseManager::Log("ad_show_rewarded");
    } else if (adsType == Type::REWARDED && state == State::COMPLETE) {
        FirebaseManager::Log("ad_complete_rewarded");
    }
}

void VantleSdk::LogPlay(GameLoggerLevelPlayState state, const LogParameters& keyValues) {
    // Counted and stored before the throttle and the initialised check, so plays whose line is
    // held back still show in the next countPlay: three quick plays from 10 may send only 11, and
    // a later one sends 14.
    if (state == GameLoggerLevelPlayState::PLAY) {
        ++countPlay;
        if (engine::World* world = engine::World::Current())
            world->System<engine::Preferences>().SetInt(kPrefCountPlay, countPlay);
    }
    // The order matters: before initialisation the throttle is not asked, so its clock does not
    // move for a line that would not be sent.
    if (!isInitialized || !PassesThrottle(lastTimeLogPlay)) return;
    VantleLog::Log("log_play",
                   WithPairs(keyValues, {"countPlay", countPlay, "state", Name(state)}));
}

void VantleSdk::LogIAP(double localizedPrice, std::string_view isoCurrencyCode,
                       std::string_view productId) {
    // Purchases are not throttled, so each one logged after the start is passed on.
    if (!isInitialized) return;
    VantleLog::Log("log_iap", {"countPlay", countPlay, "localizedPrice", localizedPrice,
                               "isoCurrencyCode", isoCurrencyCode, "productId", productId});
}

void VantleSdk::SetAbTestId(int id) {
    // Call before RuntimeInit for the id to enter the version number; a value of 0 or more takes
    // part, a negative one leaves the plain minor number.
    abTestId = id;
}

}  // namespace game
