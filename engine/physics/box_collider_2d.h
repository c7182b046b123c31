#pragma once
// A rectangle collider: `size` in the node's local units, centred on the offset.

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    void AttachShapes(b2Body& body, Vec2 scale) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
