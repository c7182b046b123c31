/*
 * Turns a radius and offset, multiplied by the node's world scale, into one Box2D circle on the
 * collider's body, and loads those fields from scene data.
 */
#include "engine/physics/circle_collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_fields.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/component_registry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::AttachShapes(b2Body& body, Vec2 scale) const {
    // Magnitudes are compared, so radius 0.5 under scale (1, -3) gives 1.5 rather than 0.5.
    const float radius = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (radius * 2 < kMinShapeExtent) return;
    const Vec2 centre = ScaledOffset(scale);
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    AttachShape(body, circle);
}

REGISTER_COMPONENT(CircleCollider2D, [](CircleCollider2D& self, const FieldReader& in) {
    internal::ReadColliderFields(self, in);
    in("radius", [&](float radius) { self.SetRadius(radius); });
});

}  // namespace engine
