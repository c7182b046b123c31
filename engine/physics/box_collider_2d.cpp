/*
 * Turns a rectangle's size and offset, multiplied by the node's world scale, into one Box2D
 * polygon on the collider's body; rotation is left to the body, so the box is added at angle 0.
 */
#include "engine/physics/box_collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider_fields.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/component_registry.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::AttachShapes(b2Body& body, Vec2 scale) const {
    const float halfWidth = std::fabs(_size.x * scale.x) / 2;
    // A mirrored node arrives with a negative y scale; size 2 under scale -3 still gives a half
    // height of 3.
    const float halfHeight = std::fabs(_size.y * scale.y) / 2;
    if (halfWidth * 2 < kMinShapeExtent || halfHeight * 2 < kMinShapeExtent) return;
    const Vec2 centre = ScaledOffset(scale);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, {centre.x, centre.y}, 0);
    // No skin: nothing is simulated, and overlap tests should see the exact outline.
    box.m_radius = 0;
    AttachShape(body, box);
}

REGISTER_COMPONENT(BoxCollider2D, [](BoxCollider2D& self, const FieldReader& in) {
    internal::ReadColliderFields(self, in);
    in("size", [&](Vec2 size) { self.SetSize(size); });
});

}  // namespace engine
