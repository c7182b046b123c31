#pragma once
// The analytics service the game reports to beside the log service. The desktop build has no
// analytics network: its back end writes every event as one line of "analytics_events.jsonl" in
// the data directory (JsonLinesFile), and sends nothing anywhere.
//
// Init checks, on a worker thread, that the events file can be written (the service's
// dependency check). The worker only reports its answer; the main thread takes it at a frame's
// tasks and, when available, sets firebaseInitialized, posts the login event and sets up the
// remote configuration. Until then, and for the whole run when the check fails, events are
// dropped silently.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

class FirebaseManager {
public:
    FirebaseManager() = delete;  // only static members

    static constexpr std::string_view kEventsFile = "analytics_events.jsonl";
    static constexpr std::string_view kLoginEvent = "login";

    static void Init(engine::World& world);
    // The service is available in the current world.
    [[nodiscard]] static bool firebaseInitialized();

    // The event `key` with "success" = 1.
    static void Log(std::string_view key);
    // A game event with one string parameter (the catalogue of VantleSdk); also written to the
    // log as "analytics: NAME parameter=value".
    static void LogEvent(std::string_view eventName, std::string_view parameter,
                         std::string_view value);
    // "ad_impression" with "ad_platform" (the ads network: "Admob" for the mobile one), "value"
    // and "currency".
    static void LogAdImpression(std::string_view platform, double value, std::string_view currency);
    static void EventLogin();

private:
    static void Post(std::string_view eventName, nlohmann::json parameters);
};

}  // namespace game
