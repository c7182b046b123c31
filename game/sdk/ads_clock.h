#pragma once
// The two clocks ad pacing runs on: seconds since the first launch on this device (wall clock),
// and real seconds since the app started (unaffected by the game's time scale).

#include <cstdint>

namespace game::AdsClock {

// Unix seconds now, truncated, minus VantleSdk::timeFirstOpen.
[[nodiscard]] int64_t SecondsSinceFirstLaunch();
// Real seconds of the running world; 0 without one.
[[nodiscard]] double RealTime();

}  // namespace game::AdsClock
