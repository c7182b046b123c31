/*
 * Computes the easing curves and converts eases to and from their text names. EvaluateEase settles
 * both ends first, then a switch picks the formula for the fractions in between, with shared
 * helpers for the bounce and most polynomial curves. EaseName and ParseEase use the enum value as
 * an index into one name table, so the table and the enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;             // Back overshoot (about 10%)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half
// The elastic sines run on 10x, so a period of 3 there is 0.3 of the tween. The in-out form runs
// on 20x with a period of 4.5, which is 0.225 of the tween.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of equal curvature. Since n is d squared, each arc meets the next at exactly 1,
// at x of about 0.364, 0.727 and 0.909. The subtracted offsets centre the later arcs, whose low
// points are 0.75, 0.9375 and 0.984375.
float OutBounce(float x) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) {
        x -= 1.5f / d;
        return n * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return n * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return n * x * x + 0.984375f;
}

// 1 - (1 - x)^n, and its in-out form, for the polynomial families.
float OutPow(float x, int n) {
    return 1 - std::pow(1 - x, static_cast<float>(n));
}
// Both halves give 0.5 at the middle, so the curve has no jump. For n = 2, x = 0.25 gives 2 *
// 0.0625 = 0.125 and x = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float x, int n) {
    const float p = static_cast<float>(n);
    return x < 0.5f ? std::pow(2.0f, p - 1) * std::pow(x, p) : 1 - std::pow(-2 * x + 2, p) / 2;
}

// clang-format off
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic",   "InQuart",   "OutQuart",
    "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",   "InExpo",    "OutExpo",
    "InOutExpo", "InCirc",     "OutCirc",     "InOutCirc",    "InBack",    "OutBack",
    "InOutBack", "InElastic",  "OutElastic",  "InOutElastic", "InBounce",  "OutBounce",
    "InOutBounce"};
// clang-format on

}  // namespace

// The start test is written as !(x > 0) so that NaN also answers 0 instead of reaching the
// formulas.
float EvaluateEase(Ease ease, float x) noexcept {
    // The ends are exact for every curve, whatever the float rounding of the formulas.
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InSine:
            return 1 - std::cos(x * kPi / 2);
        case Ease::OutSine:
            return std::sin(x * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * x) - 1) / 2;
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            return 1 - (1 - x) * (1 - x);
        case Ease::InOutQuad:
            return InOutPow(x, 2);
        case Ease::InCubic:
            return x * x * x;
        case Ease::OutCubic:
            return OutPow(x, 3);
        case Ease::InOutCubic:
            return InOutPow(x, 3);
        case Ease::InQuart:
            return x * x * x * x;
        case Ease::OutQuart:
            return OutPow(x, 4);
        case Ease::InOutQuart:
            return InOutPow(x, 4);
        case Ease::InQuint:
            return x * x * x * x * x;
        case Ease::OutQuint:
            return OutPow(x, 5);
        case Ease::InOutQuint:
            return InOutPow(x, 5);
        case Ease::InExpo:
            // Just above 0 the power is about 2^-10, or 0.001, so the exact 0 at the start has to
            // be a separate case.
            return x == 0 ? 0 : std::pow(2.0f, 10 * x - 10);
        case Ease::OutExpo:
            return x == 1 ? 1 : 1 - std::pow(2.0f, -10 * x);
        case Ease::InOutExpo:
            if (x == 0 || x == 1) return x;
            return x < 0.5f ? std::pow(2.0f, 20 * x - 10) / 2
                            : (2 - std::pow(2.0f, -20 * x + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - x * x);
        case Ease::OutCirc:
            return std::sqrt(1 - (x - 1) * (x - 1));
        case Ease::InOutCirc:
            return x < 0.5f ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                            : (std::sqrt(1 - (-2 * x + 2) * (-2 * x + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative until x is about 0.63, with a low of about -0.1 near x = 0.42.
            return (kBack + 1) * x * x * x - kBack * x * x;
        case Ease::OutBack: {
            const float y = x - 1;
            // InBack turned around, 1 - InBack(1 - x), written with y = x - 1; it peaks at about
            // 1.1.
            return 1 + (kBack + 1) * y * y * y + kBack * y * y;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOut;
            // Each half is a Back curve scaled to half height, so the larger constant is needed to
            // keep the dip at about -0.1. Both halves give 0.5 at the middle.
            if (x < 0.5f) return (4 * x * x * ((c + 1) * 2 * x - c)) / 2;
            const float y = 2 * x - 2;
            return (y * y * ((c + 1) * y + c) + 2) / 2;
        }
        case Ease::InElastic:
            if (x == 0 || x == 1) return x;
            // The 10.75 offset puts the sine at -1 when x reaches 1, so the growing wave arrives
            // at 1.
            return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (x == 0 || x == 1) return x;
            // The 0.75 offset puts the sine at -1 at x = 0, which cancels the + 1 and starts the
            // curve at 0.
            return std::pow(2.0f, -10 * x) * std::sin((x * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (x == 0 || x == 1) return x;
            return x < 0.5f ? -(std::pow(2.0f, 20 * x - 10) *
                                std::sin((20 * x - 11.125f) * kElasticInOut)) /
                                  2
                            : std::pow(2.0f, -20 * x + 10) *
                                      std::sin((20 * x - 11.125f) * kElasticInOut) / 2 +
                                  1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - x);
        case Ease::OutBounce:
            return OutBounce(x);
        case Ease::InOutBounce:
            // Each half replays the bounce at double speed and half height: OutBounce(0.5) is
            // 0.765625, so x = 0.25 gives about 0.117 and x = 0.75 about 0.883.
            return x < 0.5f ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, such as a cast number; it eases linearly.
    return x;
}

std::string_view EaseName(Ease ease) noexcept {
    // The enum can hold any uint8_t value, so the index is checked, and one past the table gives
    // an empty view.
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) noexcept {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
