/*
 * Converts one paid event from micros to currency units once, then hands that same value to
 * attribution and to analytics.
 */
#include "game/sdk/ad_revenue.h"

#include "game/sdk/adjust_manager.h"
#include "game/sdk/firebase_manager.h"

namespace game {

void ReportAdRevenue(const AdRevenue& revenue) {
    const double value = revenue.value();
    AdjustManager::TrackAdRevenue(revenue.source, value, revenue.currency);
    FirebaseManager::LogAdImpression(revenue.platform, value, revenue.currency);
}

}  // namespace game
