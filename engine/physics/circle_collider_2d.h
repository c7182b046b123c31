#pragma once
// A circle collider centred on the offset. Under a non-uniform world scale it stays a circle, with
// the radius scaled by the larger of the two scale factors.

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void AttachShapes(b2Body& body, Vec2 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
