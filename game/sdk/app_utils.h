#pragma once
// Unix time from the system clock, in UTC.

#include <cstdint>

namespace game {

class AppUtils {
public:
    AppUtils() = delete;  // only static members

    // Milliseconds since 1970-01-01 00:00 UTC, truncated.
    [[nodiscard]] static int64_t CurrentTimeMiliseconds();
    // CurrentTimeMiliseconds() / 1000.
    [[nodiscard]] static int64_t CurrentTimeSeconds();
};

}  // namespace game
