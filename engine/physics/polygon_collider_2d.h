#pragma once
// A polygon collider: the outline of a simple polygon (convex or not, either winding), in the
// node's local units relative to the offset. It is cut into triangles when the points are set,
// so any number of points works; a ray or point query still reports it once.

#include <array>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    [[nodiscard]] const std::vector<Vec2>& points() const { return _points; }
    // Fewer than three points, or all on one line, leave a collider that nothing hits.
    void SetPoints(std::vector<Vec2> points);

protected:
    void AttachShapes(b2Body& body, Vec2 scale) const override;

private:
    std::vector<Vec2> _points;
    std::vector<std::array<size_t, 3>> _triangles;  // indices into _points
};

}  // namespace engine
