#pragma once
// Revenue of one paid advertisement event, reported to the attribution service
// (AdjustManager::TrackAdRevenue with the source) and as the analytics event "ad_impression"
// ("ad_platform", "value" in currency units, "currency"). Each service drops it while it is off.

#include <cstdint>
#include <string>

namespace game {

struct AdRevenue {
    std::string source;    // the attribution service's name for the ads network
    std::string platform;  // the analytics "ad_platform"
    int64_t valueMicros = 0;
    std::string currency;

    [[nodiscard]] float value() const { return static_cast<float>(valueMicros) / 1'000'000.0f; }
};

void ReportAdRevenue(const AdRevenue& revenue);

}  // namespace game
