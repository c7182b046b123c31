/*
 * Computes a UI node's rectangle from its own layout values and its parent's rectangle, and keeps
 * the node's transform in step. Geometry queries and setters go through EnsureLayout, which brings
 * the ancestors up to date, recomputes the size and reference point if something they depend on
 * changed, and then has Place reconcile the local position. Changes reach children by stamps, not
 * notifications: a child compares its parent's stamp with the one it last saw. Even const queries
 * can therefore write the cache and the transform.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <limits>

#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Shared by all rects, so no two layouts get the same stamp. The first one handed out is 1, which
// leaves 0 to mean no parent.
uint64_t s_lastStamp = 0;

Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Starts from an inverted box, so the first corner replaces both limits. Mapping each corner
// before taking the minimum and maximum keeps the size non-negative when the map rotates or flips
// y.
template <class Fn>
Rect BoundsOf(const std::array<Vec3, 4>& corners, Fn&& map) {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi = -lo;
    for (const Vec3& c : corners) {
        const Vec2 p = map(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

RectTransform& RectTransform::Require(Node& node) {
    if (RectTransform* existing = node.GetComponent<RectTransform>()) return *existing;
    return node.AddComponent<RectTransform>();
}

// ---- Layout values --------------------------------------------------------------------------

void RectTransform::BeginChange() {
    // Must run while the old values are still in place: a position written straight to the
    // transform is read back against the reference point it was written under, not the one the
    // change will produce.
    EnsureLayout();
}

void RectTransform::EndChange() {
    // Being dirty forces a new stamp even if the size comes out the same, which is how children
    // learn of a pivot change.
    _dirty = true;
    EnsureLayout();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    BeginChange();
    _anchorMin = anchor;
    EndChange();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    BeginChange();
    _anchorMax = anchor;
    EndChange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    BeginChange();
    _pivot = pivot;
    EndChange();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    BeginChange();
    _sizeDelta = sizeDelta;
    EndChange();
}

Vec3 RectTransform::anchoredPosition3D() const {
    EnsureLayout();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPosition3D({position, anchoredPosition3D().z});
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    // Moves only this node: the size, and so the children's layout, stays valid.
    EnsureLayout();
    // EnsureLayout has just made _placedLocal match the transform. Otherwise Place could take the
    // transform's position for an outside write and replace this value with it.
    _anchoredPosition = position;
    Place();
}

Vec2 RectTransform::offsetMin() const {
    // With a size delta of 100 by 40, a centred pivot and an anchored position of (10, 0),
    // offsetMin is (-40, -20) and offsetMax is (60, 20).
    return anchoredPosition() - Scale(_sizeDelta, _pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(_sizeDelta, Vec2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Read before anything changes, since it depends on the size delta replaced below. If the
    // maximum is (60, 20), a new minimum of (-20, -20) gives a size delta of 80 by 40 and, with a
    // centred pivot, an anchored position of (20, 0).
    const Vec2 max = offsetMax();
    BeginChange();
    _sizeDelta = max - offset;
    const Vec2 anchored = offset + Scale(_sizeDelta, _pivot);
    _anchoredPosition = {anchored, _anchoredPosition.z};
    EndChange();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    BeginChange();
    _sizeDelta = offset - min;
    const Vec2 anchored = min + Scale(_sizeDelta, _pivot);
    _anchoredPosition = {anchored, _anchoredPosition.z};
    EndChange();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    BeginChange();
    // In a parent 300 wide with x anchors 0 and 1 the span is 300, so asking for a width of 250
    // sets sizeDelta.x to -50.
    const Vec2 span = _size - _sizeDelta;  // what the anchors give
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - span.x;
    else
        _sizeDelta.y = size - span.y;
    EndChange();
}

// ---- Computed layout ------------------------------------------------------------------------

const RectTransform* RectTransform::parentRect() const {
    // Looks at the direct parent only, so a rect below a plain node starts a layout of its own.
    Node* parent = node().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::EnsureLayout() const {
    const RectTransform* parent = parentRect();
    if (!parent) {
        // The canvas drives the rect only when there is no parent rect; a canvas nested directly
        // under one is laid out by its anchors.
        if (const Canvas* canvas = node().GetComponent<Canvas>()) {
            LayOutAsCanvas(*canvas);
            return;
        }
    }
    Vec2 parentSize;
    Vec2 parentPivot;
    uint64_t parentStamp = 0;
    if (parent) {
        // Recursion settles the topmost rect first, so the size, pivot and stamp read next are
        // current.
        parent->EnsureLayout();
        parentSize = parent->_size;
        parentPivot = parent->_pivot;
        parentStamp = parent->_stamp;
    }
    if (_dirty || parent != _layoutParent || parentStamp != _layoutParentStamp) {
        // The parent's pivot is the origin of its space, so a 200 by 100 parent with a centred
        // pivot has its lower-left corner at (-100, -50). Anchors (0, 0) and (1, 1) then span the
        // full 200 by 100, and a size delta of (-20, -20) leaves 180 by 80.
        const Vec2 parentMin = -Scale(parentPivot, parentSize);
        const Vec2 lo = parentMin + Scale(_anchorMin, parentSize);
        const Vec2 hi = parentMin + Scale(_anchorMax, parentSize);
        const Vec2 size = (hi - lo) + _sizeDelta;
        // Children depend on this rect's size and pivot only.
        if (_dirty || size != _size) _stamp = ++s_lastStamp;
        _size = size;
        _referencePoint = lo + Scale(hi - lo, _pivot);
        _layoutParent = parent;
        _layoutParentStamp = parentStamp;
        _dirty = false;
    }
    // Runs even when the cache was still valid, because the transform may have been written since
    // the last layout.
    Place();
}

void RectTransform::Place() const {
    Transform& t = node().transform();
    const Vec3 current = t.localPosition();
    // A fresh rect takes over where its node already is; later, a local position someone else
    // wrote becomes the new anchored position.
    if (!_placed || current != _placedLocal)
        _anchoredPosition = {current.xy() - _referencePoint, current.z};
    // After an outside write this gives back the position just read: with a reference x of -100, a
    // local x of -70 becomes an anchored x of 30, and the sum is -70 again.
    const Vec3 local{_referencePoint + _anchoredPosition.xy(), _anchoredPosition.z};
    if (current != local) t.SetLocalPosition(local);
    _placedLocal = local;
    _placed = true;
}

void RectTransform::LayOutAsCanvas(const Canvas& canvas) const {
    const Vec2 size = canvas.size();
    // A non-null _layoutParent means the rect was last laid out inside a parent, so its cached
    // reference point no longer applies.
    if (_dirty || size != _size || _layoutParent) {
        _stamp = ++s_lastStamp;
        _size = size;
        _referencePoint = {};
        _layoutParent = nullptr;
        _layoutParentStamp = 0;
        _dirty = false;
    }
    // The screen decides where a root canvas sits, so an anchored position set on it lasts only
    // until the next layout.
    _anchoredPosition = {};
    // The pivot sits at the same fraction of the screen, one canvas unit per scale-factor pixels.
    Transform& t = node().transform();
    const float scale = canvas.scaleFactor();
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec3 localScale{scale, scale, 1};
    if (Node* parent = node().parent()) {
        const Vec3 ps = parent->transform().lossyScale();
        // Divides out the parent's scale so that the world scale equals the canvas's factor: a
        // factor of 2 under a parent scaled by 4 needs a local 0.5. A near-zero parent scale
        // leaves the value undivided.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale = {divide(scale, ps.x), divide(scale, ps.y), divide(1, ps.z)};
    }
    if (t.localScale() != localScale) t.SetLocalScale(localScale);
    if (t.eulerAngles() != Vec3{}) t.SetEulerAngles({});
    const Vec3 position{Scale(_pivot, screen), t.position().z};
    // World positions can carry rounding from the parents' transforms, so small differences are
    // tolerated instead of being rewritten on each layout.
    if (Vec2::Distance(t.position().xy(), position.xy()) > 1e-3f) t.SetPosition(position);
    _placedLocal = t.localPosition();
    _placed = true;
}

Rect RectTransform::rect() const {
    EnsureLayout();
    const Vec2 min = -Scale(_pivot, _size);
    return {min.x, min.y, _size.x, _size.y};
}

Vec2 RectTransform::size() const {
    EnsureLayout();
    return _size;
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    // Comes before the corners are mapped, because it also updates the transform that maps them.
    const Rect r = rect();
    const Transform& t = node().transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::canvasRect() const {
    const std::array<Vec3, 4> corners = worldCorners();
    const Canvas* c = canvas();
    if (!c) return BoundsOf(corners, [](Vec3 p) { return p.xy(); });
    const Canvas& root = c->rootCanvas();
    const Transform& rootTransform = root.node().transform();
    const RectTransform* rootRect = root.node().GetComponent<RectTransform>();
    // Root space has its origin at the root's pivot. For a centred 800 by 600 root the minimum is
    // (-400, -300), and subtracting it moves the bottom-left corner to (0, 0).
    const Vec2 origin = rootRect ? rootRect->rect().min() : Vec2{};
    return BoundsOf(corners,
                    [&](Vec3 p) { return rootTransform.InverseTransformPoint(p).xy() - origin; });
}

Rect RectTransform::screenRect() const {
    return BoundsOf(worldCorners(), [](Vec3 p) { return Canvas::WorldToScreen(p.xy()); });
}

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint) const {
    EnsureLayout();
    const Affine2D& m = node().transform().localToWorld();
    // This determinant is zero when either axis is scaled to 0, and the matrix then has no
    // inverse.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return std::nullopt;
    return m.Inverse().Apply(Canvas::ScreenToWorld(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenPointToLocalPoint(screenPoint);
    // Compared in local space, so a rotated rectangle is tested by its true shape, not its bounds.
    return local && rect().Contains(*local);
}

Vec3 RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint) const {
    EnsureLayout();
    return {Canvas::ScreenToWorld(screenPoint), node().transform().position().z};
}

Canvas* RectTransform::canvas() const {
    for (Node* n = &node(); n; n = n->parent())
        if (Canvas* c = n->GetComponent<Canvas>()) return c;
    return nullptr;
}

REGISTER_COMPONENT(RectTransform, [](RectTransform& self, const FieldReader& in) {
    in("anchorMin", [&self](Vec2 anchor) { self.SetAnchorMin(anchor); });
    in("anchorMax", [&self](Vec2 anchor) { self.SetAnchorMax(anchor); });
    in("pivot", [&self](Vec2 pivot) { self.SetPivot(pivot); });
    in("sizeDelta", [&self](Vec2 size) { self.SetSizeDelta(size); });
    in("anchoredPosition", [&self](Vec2 position) { self.SetAnchoredPosition(position); });
    // Offsets last: each moves one corner of the rectangle the fields above made.
    in("offsetMin", [&self](Vec2 offset) { self.SetOffsetMin(offset); });
    // Keeps the corner offsetMin has set: with anchors (0, 0) and (1, 1), offsets (10, 10) and
    // (-10, -10) inset the rectangle by 10 on each side.
    in("offsetMax", [&self](Vec2 offset) { self.SetOffsetMax(offset); });
});

}  // namespace engine
