/*
 * Builds the triangles of a line: WorldPoints brings the points to world space, then
 * WorldTriangles drops repeats, gives each point an offset to the line's left edge and spans two
 * triangles per segment. Neighbouring segments use the same offset at their shared point, which
 * joins the corners. Nothing is cached: each call, worldBounds included, works from the current
 * points, width and transform.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cassert>

#include "engine/core/transform.h"
#include "engine/render/rect_bounds.h"
#include "engine/scene/component_registry.h"

namespace engine {
namespace {

Vec2 Normal(Vec2 from, Vec2 to) {
    // A quarter turn counter-clockwise: a line going right, (1, 0), gets (0, 1), its left side.
    const Vec2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

// The offset from a point to the line's left edge there: half a width along the joint's mitre.
Vec2 JointOffset(Vec2 normalIn, Vec2 normalOut, float halfWidth) {
    const Vec2 mitre = (normalIn + normalOut).Normalized();
    const float along = mitre.Dot(normalIn);
    // A corner turning back on itself has no mitre: square it off.
    if (along < 1e-3f) return normalIn * halfWidth;
    // Here along is the cosine of half the turn. A right angle has 0.707, so the mitre is 1.41
    // half widths long; turns beyond 120 degrees (along below 0.5) are held at kMiterLimit half
    // widths.
    const float length = std::min(halfWidth / along, halfWidth * LineRenderer::kMiterLimit);
    return mitre * length;
}

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 point) {
    assert(index >= 0 && index < positionCount() && "SetPosition index out of range");
    _points[static_cast<size_t>(index)] = point;
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(_points.size());
    for (const Vec3& p : _points)
        out.push_back(_useWorldSpace ? p.xy() : transform().TransformPoint(p).xy());
    return out;
}

std::vector<Vec2> LineRenderer::WorldTriangles() const {
    std::vector<Vec2> points = WorldPoints();
    // Repeated points make no direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // A loop whose last point repeats the first would otherwise end in a segment without
    // direction.
    if (_loop && points.size() > 2 && points.front() == points.back()) points.pop_back();
    const size_t n = points.size();
    if (n < 2 || _width <= 0) return {};

    const float half = _width / 2;
    // Closing two points would only draw the same segment back again, so they stay an open line.
    const bool closed = _loop && n > 2;
    std::vector<Vec2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        const bool first = i == 0, last = i + 1 == n;
        // The neighbours wrap round for closed lines; the ends of an open line ignore the wrapped
        // one and take the normal of their single segment.
        const Vec2 prev = first ? points[n - 1] : points[i - 1];
        const Vec2 next = last ? points[0] : points[i + 1];
        if (!closed && first) {
            offsets[i] = Normal(points[i], next) * half;
        } else if (!closed && last) {
            offsets[i] = Normal(prev, points[i]) * half;
        } else {
            offsets[i] = JointOffset(Normal(prev, points[i]), Normal(points[i], next), half);
        }
    }

    std::vector<Vec2> triangles;
    const size_t segments = closed ? n : n - 1;
    triangles.reserve(segments * 6);
    for (size_t s = 0; s < segments; ++s) {
        const size_t a = s, b = (s + 1) % n;
        const Vec2 al = points[a] + offsets[a], ar = points[a] - offsets[a];
        const Vec2 bl = points[b] + offsets[b], br = points[b] - offsets[b];
        // Both triangles share the diagonal from al to br.
        triangles.insert(triangles.end(), {al, ar, br, al, br, bl});
    }
    return triangles;
}

std::optional<Rect> LineRenderer::worldBounds() const {
    // Taken from the triangles, not the points, so that the width and the mitres count.
    const std::vector<Vec2> triangles = WorldTriangles();
    if (triangles.empty()) return std::nullopt;
    return BoundsOf(triangles);
}

REGISTER_COMPONENT(LineRenderer, [](LineRenderer& self, const FieldReader& in) {
    ReadRendererFields(in, self);
    in("points", [&self](std::vector<Vec3> points) { self.SetPoints(std::move(points)); });
    in("width", [&self](float width) { self.SetWidth(width); });
    in("color", [&self](Color color) { self.SetColor(color); });
    in("useWorldSpace", [&self](bool world) { self.SetUseWorldSpace(world); });
    in("loop", [&self](bool loop) { self.SetLoop(loop); });
});

}  // namespace engine
