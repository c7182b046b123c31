#pragma once
// Easing curves: the standard published formulas (Robert Penner's, as given on easings.net).
//
// An ease maps the elapsed fraction of a tween, t in [0, 1], to the fraction of the change applied.
// Every curve here answers exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic overshoot
// in between. The tweens' default ease is OutQuad.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// A custom ease: elapsed fraction in [0, 1] to applied fraction (1 at the end for a tween to land
// on its end value; it may go beyond [0, 1] in between).
using EaseFunction = std::function<float(float)>;

// The curve's value at t (clamped to [0, 1]).
[[nodiscard]] float EvaluateEase(Ease ease, float t) noexcept;

// The ease's name as scene files write it: "Linear", "OutQuad", "InOutBack", ...
[[nodiscard]] std::string_view EaseName(Ease ease) noexcept;
// The ease a name stands for (exact, case-sensitive), or nothing for an unknown name.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name) noexcept;

}  // namespace engine
