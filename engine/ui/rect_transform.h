#pragma once
// The layout of a UI node: a rectangle placed inside its parent's rectangle by anchors, pivot,
// anchored position and size delta (canvas units, y up).
//
// anchorMin and anchorMax are fractions of the parent rectangle; where they coincide the node
// has a fixed size (sizeDelta), where they differ it stretches with the parent and sizeDelta is
// added to the stretched size. The pivot is the point of this rectangle, as fractions of its size,
// that sits at anchoredPosition from the anchors' reference point (the anchors lerped by the
// pivot). Local scale and rotation of the node's transform apply around the pivot.
//
// The rect transform owns its node's local x and y: it writes them from the layout, so the node's
// transform (and its world placement) follows the rectangle. A local position written straight to
// the transform (a local-move tween, reparenting with the world position kept) is read back into
// anchoredPosition before the next read or write here. The local z is anchoredPosition3D's z.
//
// Layout is computed lazily and cached: a rect is recomputed when one of its own values changed
// or its parent's size or pivot changed. A root canvas's rect is sized by the canvas.
//
// Scene files set anchorMin, anchorMax, pivot, sizeDelta and anchoredPosition, then offsetMin and
// offsetMax (in that order, whatever the file's order), over where the node's position put it.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The node's rect transform, added when it has none.
    static RectTransform& Require(Node& node);

    [[nodiscard]] Vec2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    [[nodiscard]] Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    [[nodiscard]] Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    [[nodiscard]] Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // The pivot's position relative to the anchors' reference point.
    [[nodiscard]] Vec2 anchoredPosition() const { return anchoredPosition3D().xy(); }
    void SetAnchoredPosition(Vec2 position);
    // The anchored position with the node's local z.
    [[nodiscard]] Vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 position);

    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative
    // to the upper-right anchor. Setting one keeps the other corner where it is.
    [[nodiscard]] Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 offset);
    [[nodiscard]] Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 offset);

    // Sets the width or height, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this node's own space: the pivot at the origin.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vec2 size() const;
    // Corners in world space (for a screen canvas: pixels, origin bottom-left, y up), in the
    // order bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec3, 4> worldCorners() const;
    // Bounds of the corners in canvas units: origin at the root canvas's bottom-left, y up.
    [[nodiscard]] Rect canvasRect() const;
    // Bounds of the corners in screen pixels: origin top-left, y down.
    [[nodiscard]] Rect screenRect() const;

    // Whether a screen point falls inside the rectangle, through the node's scale and rotation.
    // A rectangle scaled to nothing contains no point.
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;
    // A screen point in this node's own space; none when the rectangle is scaled to nothing.
    [[nodiscard]] std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screenPoint) const;
    // A screen point on this rectangle's plane in world space (its world z).
    [[nodiscard]] Vec3 ScreenPointToWorldPoint(Vec2 screenPoint) const;

    // The nearest canvas at or above this node, or nullptr.
    [[nodiscard]] Canvas* canvas() const;

    // Brings this rect and the ones above it up to date, writing the nodes' local positions.
    void UpdateLayout() const { EnsureLayout(); }

private:
    [[nodiscard]] const RectTransform* parentRect() const;
    void EnsureLayout() const;
    // A root canvas's rectangle covers the screen: the canvas sizes it and places its node.
    void LayOutAsCanvas(const Canvas& canvas) const;
    // Writes the local position from the layout, first reading back one written to the transform
    // since the last layout.
    void Place() const;
    // Own layout values changed: brings the cache up to date first, then marks it stale.
    void BeginChange();
    void EndChange();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    mutable Vec3 _anchoredPosition;

    // Cache of the last layout, valid while nothing it was computed from has changed.
    mutable bool _dirty = true;
    mutable bool _placed = false;  // the transform's local position was written at least once
    // The parent the layout was computed in and its stamp then; stamps are never reused, so a
    // new parent at a freed one's address is told apart.
    mutable const RectTransform* _layoutParent = nullptr;
    mutable uint64_t _layoutParentStamp = 0;
    mutable Vec2 _size;
    mutable Vec2 _referencePoint;  // the anchors' reference point in the parent's space
    mutable Vec3 _placedLocal;     // the local position last written to the transform
    mutable uint64_t _stamp = 0;   // changes when this rect's size or pivot changes
};

}  // namespace engine
