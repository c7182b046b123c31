// Date-times as the saves keep them: ticks, their range, the day and the local clock.
#include "game/persistence/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using game::DateTime;

// 2024-03-01 00:00:00 in ticks.
constexpr int64_t kMarchFirst2024 = 638'448'480'000'000'000;

// Checks that ticks are clamped to 0 and kMaxTicks, that Date drops the time of day, and that Now
// gives a plausible value. Ticks inside the range, such as 12345, pass unchanged.
TEST(DateTimeTest, TicksOutsideTheRangeAreClamped) {
    EXPECT_EQ(DateTime::FromTicks(-5).ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<int64_t>::max()).ticks(),
              DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::FromTicks(12345).ticks(), 12345);
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    EXPECT_EQ(DateTime::MinValue().ticks(), 0);
}

TEST(DateTimeTest, TheDateIsMidnightOfTheSameDay) {
    const DateTime afternoon =
        DateTime::FromTicks(kMarchFirst2024 + 15 * 3600 * DateTime::kTicksPerSecond + 7);
    // Fifteen hours and 7 ticks past midnight fall back to midnight itself.
    EXPECT_EQ(afternoon.Date().ticks(), kMarchFirst2024);
    EXPECT_EQ(afternoon.Date().Date(), afternoon.Date());
    // One tick before midnight belongs to February 29, so its date is the earlier one.
    EXPECT_LT(DateTime::FromTicks(kMarchFirst2024 - 1).Date(), afternoon.Date());
}

TEST(DateTimeTest, NowIsAfterThisCodeWasWritten) {
    const DateTime now = DateTime::Now();
    EXPECT_GT(now.ticks(), kMarchFirst2024);
    EXPECT_LE(now.Date(), now);
}

}  // namespace
