#pragma once
// A scroll view: the pointer drags a content rectangle about behind a viewport.
//
// The content is a child of the viewport (the viewport defaults to the scroll view's own rect);
// offsets are taken in the viewport's units. Elastic movement lets the content be pulled past its
// edges with growing resistance and springs it back over `elasticity` seconds once let go;
// Clamped keeps it inside; Unrestricted lets it go anywhere. With inertia the content glides on
// after a drag, its speed falling to decelerationRate of itself each second. Scrolling runs on
// real time.
//
// The normalized position is where the viewport sits over the content, per axis: 0 at the
// content's left or bottom edge, 1 at its right or top edge. Content no larger than the viewport
// reads 0 (or 1 when it sits past the viewport's start).
//
// In scene files content and viewport are references to rect transforms
// ("@Menu/List/Viewport/Content/RectTransform"), so those nodes list a RectTransform.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Raised with the normalized position whenever the content moves.
    Signal<Vec2> onValueChanged;
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    [[nodiscard]] RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The set viewport, else the scroll view's own rect.
    [[nodiscard]] RectTransform& viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    [[nodiscard]] bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    [[nodiscard]] bool vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    [[nodiscard]] MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds an elastic content takes to spring back.
    [[nodiscard]] float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    [[nodiscard]] bool inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of its speed a gliding content keeps each second.
    [[nodiscard]] float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // Viewport units per second the content moves at (tracked while dragged, spent gliding).
    [[nodiscard]] Vec2 velocity() const { return _velocity; }
    // Stops gliding and springing back.
    void StopMovement() { _velocity = {}; }
    [[nodiscard]] bool dragging() const { return _dragging; }

    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    // The scroll view's top edge relative to its top anchor (negative lowers it).
    [[nodiscard]] float topOffset() const;
    void SetTopOffset(float offset);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    // Gives the node a rect transform.
    void Awake() override;
    // Glides and springs back, and tracks the drag's speed.
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        [[nodiscard]] Vec2 size() const { return max - min; }
    };
    [[nodiscard]] Bounds ViewBounds() const;
    // The content's bounds in viewport space, widened to the viewport where it is smaller.
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by delta, must move back to stay inside (zero when free).
    [[nodiscard]] Vec2 OffsetToStayInside(Vec2 delta) const;
    void SetNormalizedAxis(int axis, float position);
    // Moves the content on the scrolling axes only.
    void SetContentPosition(Vec2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vec2 _velocity;
    bool _dragging = false;
    Vec2 _pointerStart;  // viewport space
    Vec2 _contentStart;
    Vec2 _previousPosition;
};

}  // namespace engine
