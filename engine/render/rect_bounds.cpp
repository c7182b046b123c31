/*
 * Finds the extremes of x and y over a set of points; Union gets its result the same way, from the
 * corners of both rectangles.
 */
#include "engine/render/rect_bounds.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace engine {

Rect BoundsOf(std::span<const Vec2> points) {
    assert(!points.empty() && "BoundsOf needs at least one point");
    // Starting from a point rather than from zero keeps the origin out of bounds that lie away
    // from it.
    Vec2 lo = points[0], hi = points[0];
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Union(const Rect& a, const Rect& b) {
    const std::array<Vec2, 4> corners{a.min(), a.max(), b.min(), b.max()};
    return BoundsOf(corners);
}

}  // namespace engine
