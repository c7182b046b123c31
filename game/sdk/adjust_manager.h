#pragma once
// The attribution service, which receives ad revenue. The desktop build has no attribution
// network: its back end writes each revenue report as one line of "attribution_revenue.jsonl"
// in the data directory (JsonLinesFile), and sends nothing anywhere.
//
// Without an attribution token the service stays off for the run, with one log line; the rest
// of the SDK starts as usual.

#include <string_view>

namespace engine {
class World;
}

namespace game {

class AdjustManager {
public:
    AdjustManager() = delete;  // only static members

    static constexpr std::string_view kRevenueFile = "attribution_revenue.jsonl";

    // Starts the service with this token in the current world; false when it stays off.
    static bool Init(engine::World& world, std::string_view token);
    [[nodiscard]] static bool started();

    // One paid event of an ad ("admob_sdk", 0.0012, "USD"): a line of the revenue file once the
    // service has started, nothing before.
    static void TrackAdRevenue(std::string_view source, double value, std::string_view currency);
};

}  // namespace game
