#pragma once
// The analytics front every feature reports through:
//
//   VantleSdk::LogEvent("Room_Click", {"Location", "House"});
//
// Parameters are a flat list of alternating keys and values. Until the analytics and log-service
// back ends are wired in, each event is written to the log as one line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class VantleSdk {
public:
    VantleSdk() = delete;  // only static members

    // Unix time in seconds of the first launch on this device (0 until the SDK has started).
    static inline int64_t timeFirstOpen = 0;

    static void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues);
};

// The analytics service's own event call, beside the front (one parameter pair).
class AnalyticsService {
public:
    AnalyticsService() = delete;  // only static members

    static void LogEvent(std::string_view eventName, std::string_view parameter,
                         std::string_view value);
};

// "name k1=v1 k2=v2": how an event reads in the log; a key without its value is left out.
[[nodiscard]] std::string DescribeEvent(std::string_view eventName,
                                        const std::vector<std::string>& keyValues);

}  // namespace game
