#pragma once
// The publisher SDK's front. The splash starts it once (RuntimeInit); afterwards every feature
// reports through it:
//
//   VantleSdk::LogEvent("Room_Click", {"Location", "Bedroom"});
//
// Parameters are a flat list of alternating keys and values that keep their types (LogValue).
//
// The event catalogue. Log-service events ("log/{appToken}/{clientId}/{event}"):
//   "log_evt"   the caller's pairs, then "eventName", "countPlay"          LogEvent
//   "log_ads"   the caller's pairs, then "type", "state", "placement",
//               "countPlay"                                                LogAds (the ads front)
//   "log_play"  the caller's pairs, then "countPlay", "state"              LogPlay
//   "log_iap"   "countPlay", "localizedPrice", "isoCurrencyCode", "productId"   LogIAP
// Game events through LogEvent; the caller posts each one to the analytics service as well
// (FirebaseManager::LogEvent, its one string parameter), as this front does not:
//   "Room_Click" "Location" = the room's scene name, when a room starts (for "House" the log
//                service only);
//   "CustomChar_Click" "Location" = "Show List Char" (the character menu) or "City Map".
// Analytics-only events: the login event once the service is available; "ad_impression" on
// every paid ad event; "ad_show_interstitial", "ad_show_rewarded", "ad_complete_rewarded" with
// "success" = 1 from LogAds.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/sdk/game_logger_ads.h"
#include "game/sdk/game_logger_play.h"
#include "game/sdk/log_value.h"

namespace engine {
class World;
}

namespace game {

class VantleSdk {
public:
    VantleSdk() = delete;  // only static members

    static constexpr std::string_view kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr std::string_view kPrefCountPlay = "pref_count_play";
    // Play lines, and ads SHOW lines, closer together than this (unscaled seconds) are dropped.
    static constexpr float kLogThrottleSeconds = 0.3f;

    // Start-up, in this order: the first-open time and the play count, the log service, the
    // attribution service, the analytics service (with the remote configuration once it is
    // available), the ads front; then isInitialized. A damaged first-open time or a missing
    // token does not stop it: the defaults stand and the rest starts. Runs once per world.
    static void RuntimeInit(engine::World& world);

    // "log_evt" once initialized; nothing before. Either way the event is written to the log as
    // "event: " + DescribeEvent.
    static void LogEvent(std::string_view eventName, const LogParameters& keyValues);
    // "log_ads" and, for INTERSTITIAL/REWARDED SHOW and REWARDED COMPLETE, the analytics event;
    // nothing before start-up. A SHOW within kLogThrottleSeconds of the last SHOW is a repeated
    // request and dropped; an outcome (COMPLETE, FAIL) is always sent, as it tells how a show
    // that was logged ended. Either way the line is written to the log as "ads: " +
    // DescribeEvent.
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state,
                       std::string_view placement, const LogParameters& keyValues);
    // PLAY counts a play (stored at once, also before start-up); then "log_play", throttled.
    static void LogPlay(GameLoggerLevelPlayState state, const LogParameters& keyValues);
    static void LogIAP(double localizedPrice, std::string_view isoCurrencyCode,
                       std::string_view productId);
    static void SetAbTestId(int id);

    // Unix seconds of the first launch on this device; 0 before start-up.
    static inline int64_t timeFirstOpen = 0;
    // RuntimeInit has finished: the Log operations send from here on.
    static inline bool isInitialized = false;
    static inline int abTestId = -1;
    // Plays counted so far ("pref_count_play").
    static inline int countPlay = 0;
    // Unscaled game time of the last ads SHOW line and the last play line.
    static inline double lastTimeLogAds = 0;
    static inline double lastTimeLogPlay = 0;
};

// "name k1=v1 k2=v2": how an event reads in the log; a key without its value is left out.
// Pairs are LogParameters or plain strings.
template <class Pairs = LogParameters>
[[nodiscard]] std::string DescribeEvent(std::string_view eventName, const Pairs& keyValues) {
    const auto text = [](const auto& item) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, LogValue>) {
            return item.Text();
        } else {
            return std::string(item);
        }
    };
    std::string line(eventName);
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2)
        line += " " + text(keyValues[i]) + "=" + text(keyValues[i + 1]);
    return line;
}

}  // namespace game
