#include "game/sdk/ad_revenue.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/sdk/vantle_sdk.h"

namespace game {

void ReportAdRevenue(const AdRevenue& revenue) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(revenue.value()));
    // The attribution and analytics services are not started in this build: one log line
    // carries what they would receive.
    engine::Log::Info(
        "ads: revenue " +
        DescribeEvent("ad_impression", {"source", revenue.source, "ad_platform", revenue.platform,
                                        "value", value, "currency", revenue.currency}));
}

}  // namespace game
