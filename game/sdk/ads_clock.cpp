/*
 * Supplies ad pacing with wall-clock and unscaled world time.
 */
#include "game/sdk/ads_clock.h"

#include <chrono>

#include "engine/core/world.h"
#include "game/sdk/vantle_sdk.h"

namespace game::AdsClock {

int64_t SecondsSinceFirstLaunch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The fraction goes before the subtraction: 1000.9 now with a first open at 940 gives 60.
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() - VantleSdk::timeFirstOpen;
}

double RealTime() {
    const engine::World* world = engine::World::Current();
    return world ? world->time().unscaledTime : 0;
}

}  // namespace game::AdsClock
