#include "engine/physics/polygon_triangulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::internal {
namespace {

// Twice the signed area of the triangle o, a, b: positive when counter-clockwise.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    return twice / 2;
}

// Edges included, so a point on the ear's cut blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// An ear: a convex corner whose triangle holds no other point of the ring.
bool IsEar(std::span<const Vec2> pts, const std::vector<size_t>& ring, size_t at) {
    const size_t n = ring.size();
    const size_t ia = ring[(at + n - 1) % n], ib = ring[at], ic = ring[(at + 1) % n];
    if (Cross(pts[ia], pts[ib], pts[ic]) <= 0) return false;
    for (size_t k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        if (InTriangle(pts[k], pts[ia], pts[ib], pts[ic])) return false;
    }
    return true;
}

// The corner closest to a straight line: the one to drop when no ear is left.
size_t FlattestCorner(std::span<const Vec2> pts, const std::vector<size_t>& ring) {
    const size_t n = ring.size();
    size_t best = 0;
    float bestTurn = INFINITY;
    for (size_t at = 0; at < n; ++at) {
        const float turn =
            std::fabs(Cross(pts[ring[(at + n - 1) % n]], pts[ring[at]], pts[ring[(at + 1) % n]]));
        if (turn < bestTurn) {
            bestTurn = turn;
            best = at;
        }
    }
    return best;
}

}  // namespace

std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::array<size_t, 3>> triangles;
    if (outline.size() < 3) return triangles;
    std::vector<size_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), size_t{0});
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());

    // Each pass removes one corner, as an ear or as a degenerate corner, so this ends.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t at = 0;
        while (at < n && !IsEar(outline, ring, at))
            ++at;
        if (at == n) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(FlattestCorner(outline, ring)));
            continue;
        }
        triangles.push_back({ring[(at + n - 1) % n], ring[at], ring[(at + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace engine::internal
