/*
 * Builds the local time from the system clock's UTC time, moved to count from year 1 and then
 * shifted by the local offset.
 */
#include "game/persistence/date_time.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

// Ticks from 0001-01-01 to the Unix epoch, 1970-01-01.
constexpr int64_t kUnixEpochTicks = 719'162 * DateTime::kTicksPerDay;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

}  // namespace

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t utcTicks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    // tm_gmtoff is in seconds east of UTC with daylight saving included: at UTC+2 it is 7,200,
    // which adds 72,000,000,000 ticks.
    return FromTicks(kUnixEpochTicks + utcTicks + int64_t{local.tm_gmtoff} * kTicksPerSecond);
}

}  // namespace game
