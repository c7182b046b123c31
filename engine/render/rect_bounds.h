#pragma once
// Axis-aligned bounds of points and of rectangles, for renderer bounds.

#include <span>

#include "engine/core/math.h"

namespace engine {

// The smallest rectangle holding every point; points must not be empty.
[[nodiscard]] Rect BoundsOf(std::span<const Vec2> points);
// The smallest rectangle holding both.
[[nodiscard]] Rect Union(const Rect& a, const Rect& b);

}  // namespace engine
