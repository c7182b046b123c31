#pragma once
// A calendar date and time of day as the saves keep it: a count of 100-nanosecond ticks since
// 0001-01-01 00:00:00, read on the local clock. Tick 0 is the earliest representable moment.

#include <compare>
#include <cstdint>

namespace game {

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    // The earliest representable moment (tick 0).
    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped into it.
    [[nodiscard]] static constexpr DateTime FromTicks(int64_t ticks) {
        return DateTime(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks);
    }
    [[nodiscard]] static constexpr DateTime MinValue() { return DateTime(); }
    // Now, on the local clock.
    [[nodiscard]] static DateTime Now();

    [[nodiscard]] constexpr int64_t ticks() const noexcept { return _ticks; }
    // Midnight at the start of this moment's day.
    [[nodiscard]] constexpr DateTime Date() const {
        return DateTime(_ticks - _ticks % kTicksPerDay);
    }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

}  // namespace game
