#pragma once
// Draws a polyline: points joined by straight segments of one width and colour, with mitred
// corners (cut off where a corner is sharper than kMiterLimit allows), closed when it loops.
//
// Points are world positions, or (useWorldSpace off) positions in the node's own space that move,
// turn and scale with it. The width is in world units either way. A line draws in the renderers'
// order by its node's world z, like a sprite; the points' z values are ignored.
//
// Scene fields: "points" ([[x, y], ...]), "width", "color", "useWorldSpace", "loop",
// "sortingOrder".

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    // How far a mitred corner may reach, in line widths, before it is cut off.
    static constexpr float kMiterLimit = 2;

    [[nodiscard]] const std::vector<Vec3>& points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(_points.size()); }
    // Changes one point (0 <= index < positionCount()).
    void SetPosition(int index, Vec3 point);

    [[nodiscard]] float width() const { return _width; }
    void SetWidth(float width) { _width = width > 0 ? width : 0; }
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // The points in world space, in order.
    [[nodiscard]] std::vector<Vec2> WorldPoints() const;
    // The outline of the drawn line as triangles (three world points each), corners joined.
    [[nodiscard]] std::vector<Vec2> WorldTriangles() const;
    // None with fewer than two points or no width.
    [[nodiscard]] std::optional<Rect> worldBounds() const override;

private:
    std::vector<Vec3> _points;
    float _width = 0.1f;
    Color _color = Color::White();
    bool _useWorldSpace = true;
    bool _loop = false;
};

}  // namespace engine
