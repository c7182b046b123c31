#pragma once
// Cutting a simple polygon into triangles, for colliders made of convex pieces.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::internal {

// Ear-clips a simple polygon given in either winding into counter-clockwise triangles (indices into
// `outline`). Collinear and repeated points are dropped; a self-crossing outline still yields
// triangles, just not an exact cover.
[[nodiscard]] std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace engine::internal
