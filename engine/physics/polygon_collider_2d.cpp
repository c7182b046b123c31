/*
 * Turns the polygon's local points into the triangles that Box2D gets as shapes. The triangles are
 * cut when the points change and kept as point indices; offset and then scale are applied to the
 * corners each time shapes are attached, so neither needs a new cut. Triangles too thin once
 * scaled are left out.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider_fields.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/polygon_triangulation.h"
#include "engine/scene/component_registry.h"

namespace engine {
namespace {

// Box2D asserts on polygons it would weld into fewer than three points or of no area.
bool IsSolid(const b2Vec2 (&t)[3]) {
    for (int i = 0; i < 3; ++i)
        if (b2Distance(t[i], t[(i + 1) % 3]) < kMinShapeExtent) return false;
    // Long edges are not enough: a triangle 1 wide and 0.00004 high has area 0.00002, under the
    // limit of 0.000025. A mirroring scale flips the sign, hence fabs.
    const float area = std::fabs(b2Cross(t[1] - t[0], t[2] - t[0])) / 2;
    return area >= kMinShapeExtent * kMinShapeExtent;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() {
    SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    // Done before ShapeChanged, so that shapes built from then on use indices that match the new
    // points.
    _triangles = internal::Triangulate(_points);
    ShapeChanged();
}

void PolygonCollider2D::AttachShapes(b2Body& body, Vec2 scale) const {
    for (const auto& triangle : _triangles) {
        b2Vec2 corners[3];
        for (int i = 0; i < 3; ++i) {
            const Vec2 p = _points[triangle[static_cast<size_t>(i)]] + offset();
            corners[i].Set(p.x * scale.x, p.y * scale.y);
        }
        if (!IsSolid(corners)) continue;
        b2PolygonShape piece;
        piece.Set(corners, 3);
        // No skin: nothing is simulated, and overlap tests should see the exact outline.
        piece.m_radius = 0;
        AttachShape(body, piece);
    }
}

REGISTER_COMPONENT(PolygonCollider2D, [](PolygonCollider2D& self, const FieldReader& in) {
    internal::ReadColliderFields(self, in);
    in("points", [&](std::vector<Vec2> points) { self.SetPoints(std::move(points)); });
});

}  // namespace engine
