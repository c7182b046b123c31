#pragma once
// One result of a 2D ray query. It holds a checked handle, so a hit kept for later reads as empty
// once its collider is destroyed.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;  // empty: no hit
    Vec2 point;                // where the ray meets the shape; the origin for a shape around it
    Vec2 normal;               // the shape's outward normal there; minus the ray's direction inside
    float distance = 0;        // from the origin along the ray; 0 for a shape around the origin
    float fraction = 0;        // distance over the length the ray was cast with

    // A hit whose collider still exists.
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(collider); }
    // The node of the hit collider, or nullptr once it is gone.
    [[nodiscard]] Node* node() const {
        Collider2D* c = collider.get();
        return c ? &c->node() : nullptr;
    }
};

}  // namespace engine
