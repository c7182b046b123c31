/*
 * Moves a content rectangle behind a viewport: from drags, from code that sets a normalized
 * position, and by itself once let go. ViewBounds and ContentBounds put both rectangles in
 * viewport space, and OffsetToStayInside compares them to get the correction that OnDrag and
 * LateUpdate apply. Both then go through SetContentPosition, which holds locked axes still and
 * raises onValueChanged; SetNormalizedAxis writes the position itself. OnBeginDrag records the
 * start that OnDrag measures from, LateUpdate turns the drag into a velocity, and after OnEndDrag
 * it spends that velocity gliding.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

// Returns a reference so that loops over axis 0 and 1 can write either component; any axis other
// than 0 means y.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `overStretch` past its edge shows: less and less the further it goes,
// never more than the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    // With a viewport of 100, a pull of 100 gives 1 - 1 / 1.55, so about 35.5 units show. The sign
    // is put back at the end because the curve works on the absolute distance.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// Speeds below this (viewport units per second) count as stopped.
constexpr float kRestingSpeed = 1;
// Springing back this close to the edge (viewport units) lands on it.
constexpr float kNearEdge = 0.5f;

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Require(node());
}

RectTransform& ScrollRect::viewport() const {
    // Looked up on each call, so a viewport that is unset falls back to the scroll view's own
    // rect.
    if (RectTransform* v = _viewport.get()) return *v;
    return RectTransform::Require(node());
}

// ---- Bounds ---------------------------------------------------------------------------------

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewport().rect();
    return {r.min(), r.max()};
}

// Needs _content to be set; the public entry points check that before they get here.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform& view = viewport();
    view.UpdateLayout();
    // Starts inside out, so the first corner sets both ends. Taking the min and max of the corners
    // gives an axis-aligned box even when the content is rotated.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vec3& corner : _content->worldCorners()) {
        const Vec2 p = view.node().transform().InverseTransformPoint(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the viewport is treated as viewport-sized around its pivot, so it
    // rests where its pivot puts it instead of at an edge.
    const Vec2 excess = ViewBounds().size() - b.size();
    const Vec2 pivot = _content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) <= 0) continue;
        // A viewport 100 tall with content 40 tall leaves an excess of 60. Pivot y 1 puts all 60
        // below the content, so its top stays the reference edge; pivot 0.5 adds 30 on each side.
        Axis(b.min, axis) -= Axis(excess, axis) * Axis(pivot, axis);
        Axis(b.max, axis) += Axis(excess, axis) * (1 - Axis(pivot, axis));
    }
    return b;
}

Vec2 ScrollRect::OffsetToStayInside(Vec2 delta) const {
    Vec2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool scrolls[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        // With the view at 0..100 and content at -50..150, a delta of 70 puts the low edge at 20,
        // so the offset is -20. ContentBounds is at least as large as the view, so a gap opens on
        // one side at a time and else-if is enough.
        const float lo = Axis(content.min, axis) + Axis(delta, axis);
        const float hi = Axis(content.max, axis) + Axis(delta, axis);
        if (lo > Axis(view.min, axis))
            Axis(offset, axis) = Axis(view.min, axis) - lo;
        else if (hi < Axis(view.max, axis))
            Axis(offset, axis) = Axis(view.max, axis) - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    const Vec2 current = _content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    // An unchanged position raises no signal, so listeners hear only of real moves.
    if (position == current) return;
    _content->SetAnchoredPosition(position);
    onValueChanged.Raise(normalizedPosition());
}

// ---- Normalized position --------------------------------------------------------------------

Vec2 ScrollRect::normalizedPosition() const {
    if (!_content) return {};
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
        const float past = Axis(view.min, axis) - Axis(content.min, axis);
        // Content 300 long in a view of 100 hides 200; with 50 of it before the view's start this
        // reads 0.25. The hidden <= 0 case also keeps the division from dividing by zero.
        Axis(out, axis) = hidden <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float position) {
    if (!_content) return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
    // The inverse of normalizedPosition: 0.25 with 200 hidden wants the content's low edge 50
    // before the view's. The position is not clamped, so values outside 0..1 place the content
    // past an edge, and locked axes are moved too.
    const float wantedMin = Axis(view.min, axis) - position * hidden;
    Vec2 anchored = _content->anchoredPosition();
    Axis(anchored, axis) += wantedMin - Axis(content.min, axis);
    // Otherwise a glide still under way would carry the content off the position just set.
    Axis(_velocity, axis) = 0;
    if (anchored == _content->anchoredPosition()) return;
    _content->SetAnchoredPosition(anchored);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // Each axis raises onValueChanged by itself, so a change on both raises it twice, the first
    // time with only x moved.
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedAxis(0, position);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedAxis(1, position);
}

float ScrollRect::topOffset() const {
    return RectTransform::Require(node()).offsetMax().y;
}

void ScrollRect::SetTopOffset(float offset) {
    RectTransform& own = RectTransform::Require(node());
    own.SetOffsetMax({own.offsetMax().x, offset});
}

// ---- Dragging -------------------------------------------------------------------------------

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    const std::optional<Vec2> pointer = viewport().ScreenPointToLocalPoint(data.position);
    // Without content or a pointer position in the viewport no drag starts, and OnDrag and
    // OnEndDrag then do nothing.
    if (!_content || !pointer) return;
    _dragging = true;
    _velocity = {};
    _pointerStart = *pointer;
    _contentStart = _content->anchoredPosition();
    _previousPosition = _contentStart;
    onBeginDrag.Raise();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const std::optional<Vec2> pointer = viewport().ScreenPointToLocalPoint(data.position);
    if (!_dragging || !_content || !pointer) return;
    // Measured from the start of the drag, not added up per event, so resistance or clamping in
    // one event does not build up into the next.
    Vec2 position = _contentStart + (*pointer - _pointerStart);
    // ContentBounds sees the content where it is now, so the move is passed relative to the
    // current position.
    const Vec2 offset = OffsetToStayInside(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Back out to the edge, then out again by the resisted amount.
        const Vec2 viewSize = ViewBounds().size();
        // The offset points back inside, so subtracting goes outward. Pulled 100 past the edge of
        // a 100 unit view, the content sits about 35.5 past it.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewSize, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    if (!_dragging) return;
    // The velocity is kept, for LateUpdate to glide on.
    _dragging = false;
    onEndDrag.Raise();
}

void ScrollRect::OnDisable() {
    // Ends the drag without raising onEndDrag, and drops the speed so that enabling again does not
    // resume an old glide.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float dt = world().time().unscaledDeltaTime;
    // The drag's speed is divided by dt below, so a frame without time is skipped.
    if (dt <= 0) return;
    const Vec2 current = _content->anchoredPosition();
    if (_dragging) {
        const Vec2 frameVelocity = (current - _previousPosition) / dt;
        // Blends toward this frame's speed: about a sixth of the way at 60 frames per second, all
        // the way from 0.1 seconds up. Holding still before letting go therefore runs the speed
        // down.
        _velocity = Vec2::Lerp(_velocity, frameVelocity, std::min(1.0f, dt * 10));
        _previousPosition = current;
        return;
    }
    const Vec2 offset = OffsetToStayInside({});
    if (offset == Vec2{} && _velocity == Vec2{}) return;
    Vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(_velocity, axis);
        float& p = Axis(position, axis);
        const float off = Axis(offset, axis);
        if (_movementType == MovementType::Elastic && off != 0) {
            // The last step lands exactly on the edge and clears the speed, so the early return
            // above can take over.
            if (std::fabs(off) < kNearEdge) {
                p += off;
                speed = 0;
            } else {
                p = math::SmoothDamp(p, p + off, speed, _elasticity, dt);
            }
        } else if (_inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135, a
            // speed of 1000 is 135 after one second and about 18 after two.
            speed *= std::pow(_decelerationRate, dt);
            p += speed * dt;
            if (std::fabs(speed) < kRestingSpeed) speed = 0;
        } else {
            speed = 0;
        }
    }
    // The content has not moved yet, so the whole step is checked from its current place and cut
    // back to the edge.
    if (_movementType == MovementType::Clamped) position += OffsetToStayInside(position - current);
    SetContentPosition(position);
    _previousPosition = _content->anchoredPosition();
}

REGISTER_ENUM(ScrollRect::MovementType, {"Unrestricted", ScrollRect::MovementType::Unrestricted},
              {"Elastic", ScrollRect::MovementType::Elastic},
              {"Clamped", ScrollRect::MovementType::Clamped});

// The limits on elasticity and decelerationRate apply to scene data only; the setters store
// whatever code passes them. A rate above 1 would make a glide speed up.
REGISTER_COMPONENT(ScrollRect, [](ScrollRect& self, const FieldReader& in) {
    in("content", [&self](Ref<RectTransform> content) { self.SetContent(content.get()); });
    in("viewport", [&self](Ref<RectTransform> viewport) { self.SetViewport(viewport.get()); });
    in("horizontal", [&self](bool horizontal) { self.SetHorizontal(horizontal); });
    in("vertical", [&self](bool vertical) { self.SetVertical(vertical); });
    in("movementType", [&self](ScrollRect::MovementType type) { self.SetMovementType(type); });
    internal::ReadAtLeast(in, "elasticity", 0.0f,
                          [&self](float seconds) { self.SetElasticity(seconds); });
    in("inertia", [&self](bool inertia) { self.SetInertia(inertia); });
    internal::ReadBetween(in, "decelerationRate", 0.0f, 1.0f,
                          [&self](float rate) { self.SetDecelerationRate(rate); });
});

}  // namespace engine
