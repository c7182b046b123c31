/*
 * Shows a row of panels that comes to rest with one of them centred. The end of a drag picks a
 * panel and hands it to GoToPanel, LateUpdate glides the content there, and Settle reports the
 * arrival; a move without animation settles at once. EnsureLaidOut comes before the moves, since
 * it finds the scroll view and redoes the layout when the panel count or spacing has changed.
 * Content positions are negative: panel i is centred at -i times the laid-out spacing.
 */
#include "engine/ui/horizontal_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {
// Gliding this close (viewport units) to a panel lands on it.
constexpr float kLandingDistance = 0.5f;
}  // namespace

// The scroll view is set up on first use and then remembered, so later calls return early and do
// not add the drag listeners a second time.
ScrollRect* HorizontalScrollSnap::Scroll() {
    if (ScrollRect* scroll = _scroll.get()) return scroll;
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) {
        Log::Error("HorizontalScrollSnap on '" + node().path() + "' has no ScrollRect beside it");
        return nullptr;
    }
    _scroll = scroll;
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetInertia(false);  // the snap view does the gliding
    _beginDragToken = scroll->onBeginDrag.Add([this] { BeginDrag(); });
    _endDragToken = scroll->onEndDrag.Add([this] { EndDrag(); });
    return scroll;
}

void HorizontalScrollSnap::OnDestroy() {
    // The listeners capture this component, so they must go before it does. The tokens are only
    // meaningful once Scroll has stored the scroll view, which the same test covers.
    if (ScrollRect* scroll = _scroll.get()) {
        scroll->onBeginDrag.Remove(_beginDragToken);
        scroll->onEndDrag.Remove(_endDragToken);
    }
}

RectTransform* HorizontalScrollSnap::content() const {
    const ScrollRect* scroll = _scroll.get();
    return scroll ? scroll->content() : nullptr;
}

float HorizontalScrollSnap::spacing() const {
    // A spacing of 0 means one viewport width per panel, so the layout then follows the viewport
    // as it changes.
    if (_panelSpacing > 0) return _panelSpacing;
    const ScrollRect* scroll = _scroll.get();
    return scroll ? scroll->viewport().size().x : 0;
}

int HorizontalScrollSnap::panelCount() const {
    const RectTransform* c = content();
    return c ? c->node().childCount() : 0;
}

int HorizontalScrollSnap::currentPanel() const {
    const RectTransform* c = content();
    const int count = panelCount();
    if (!c || count == 0 || _laidOutSpacing <= 0) return 0;
    // Divides by the spacing the panels were last placed with, not the one now wanted, as
    // EnsureLaidOut asks for the current panel before it moves them. With 800 units, a position of
    // -1300 gives 1.625, so panel 2. The clamp covers content dragged past either end.
    const int nearest = static_cast<int>(std::lround(-c->anchoredPosition().x / _laidOutSpacing));
    return std::clamp(nearest, 0, count - 1);
}

void HorizontalScrollSnap::SetPanelSpacing(float spacing) {
    _panelSpacing = spacing;
    // A view still being built (from a scene file, say) may not have its scroll view yet; every
    // use of the layout lays it out first.
    if (_scroll) EnsureLaidOut();
}

void HorizontalScrollSnap::Start() {
    EnsureLaidOut();
}

void HorizontalScrollSnap::EnsureLaidOut() {
    if (!Scroll()) return;
    RectTransform* c = content();
    if (!c || (panelCount() == _laidOutCount && spacing() == _laidOutSpacing)) return;
    // Must be read before the layout changes, as it comes from the old position and spacing. Panel
    // 2 at -1600 with a step of 800 is then kept in view at -2000 when the step becomes 1000.
    const int current = currentPanel();
    const float step = spacing();
    const float viewWidth = _scroll->viewport().size().x;
    const int count = panelCount();
    // The content's left edge on the viewport's, so panel i is centred at x = -i * step.
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({0, 1});
    c->SetPivot({0, 0.5f});
    // Leaves half a view on either side of the outer panels' centres. A view of 800 with three
    // panels at a step of 800 gives 2400, with centres at 400, 1200 and 2000.
    c->SetSizeDelta({viewWidth + static_cast<float>(std::max(0, count - 1)) * step, 0});
    for (int i = 0; i < count; ++i) {
        RectTransform& panel = RectTransform::Require(*c->node().GetChild(i));
        // Only the horizontal placement is taken over; a panel keeps its vertical anchors, pivot
        // and position.
        panel.SetAnchorMin({0, panel.anchorMin().y});
        panel.SetAnchorMax({0, panel.anchorMax().y});
        panel.SetPivot({0.5f, panel.pivot().y});
        panel.SetAnchoredPosition(
            {viewWidth / 2 + static_cast<float>(i) * step, panel.anchoredPosition().y});
    }
    _laidOutCount = count;
    _laidOutSpacing = step;
    const int keep = std::clamp(current, 0, std::max(0, count - 1));
    c->SetAnchoredPosition({-static_cast<float>(keep) * step, 0});
}

void HorizontalScrollSnap::AddPanel(Node& panel) {
    if (!Scroll()) return;
    RectTransform* c = content();
    if (!c) return;
    panel.SetParent(&c->node(), false);
    panel.SetAsLastSibling();
    EnsureLaidOut();
}

void HorizontalScrollSnap::GoToPanel(int index, bool animated) {
    EnsureLaidOut();
    RectTransform* c = content();
    const int count = panelCount();
    if (!c || count == 0) return;
    _target = std::clamp(index, 0, count - 1);
    _scroll->StopMovement();
    // An animated move stops here and leaves the rest to LateUpdate. Otherwise the panel is
    // reported before this call returns, so handlers run inside it.
    _gliding = animated;
    if (animated) return;
    c->SetAnchoredPosition({-static_cast<float>(_target) * _laidOutSpacing, 0});
    Settle(_target);
}

void HorizontalScrollSnap::LateUpdate() {
    EnsureLaidOut();
    RectTransform* c = content();
    if (!_gliding || !c || _scroll->dragging()) return;
    const float dt = world().time().unscaledDeltaTime;
    const float target = -static_cast<float>(_target) * _laidOutSpacing;
    // The share of the way covered depends on elapsed time, so two short frames move as far as one
    // long one: a snap speed of 10 over 0.1 seconds covers about 63%. This only ever approaches
    // the target, hence the landing distance below.
    float x = math::Lerp(c->anchoredPosition().x, target, 1 - std::exp(-_snapSpeed * dt));
    if (std::fabs(x - target) < kLandingDistance) x = target;
    c->SetAnchoredPosition({x, 0});
    if (x != target) return;
    // Cleared before settling, so a handler can start the next glide with GoToPanel and not have
    // it cancelled here.
    _gliding = false;
    Settle(_target);
}

void HorizontalScrollSnap::Settle(int index) {
    onPanelCentred.Raise(index);
    OnPanelCentred(index);
}

void HorizontalScrollSnap::BeginDrag() {
    _gliding = false;
    _dragStartPanel = currentPanel();
}

void HorizontalScrollSnap::EndDrag() {
    int target = currentPanel();
    // A negative speed moves the content left, towards later panels, hence the +1. A drag from
    // panel 2 that already has 3 nearest is not pushed on to 4, and GoToPanel clamps a flick past
    // either end.
    const float speed = _scroll->velocity().x;
    // A quick flick moves on a panel even when it did not get halfway.
    if (std::fabs(speed) > _swipeSpeed && target == _dragStartPanel) target += speed < 0 ? 1 : -1;
    GoToPanel(target, true);
}

void internal::ReadScrollSnapFields(HorizontalScrollSnap& self, const FieldReader& in) {
    internal::ReadAtLeast(in, "panelSpacing", 0.0f,
                          [&self](float spacing) { self.SetPanelSpacing(spacing); });
    // Zero is refused because the glide would then cover no distance and never arrive.
    internal::ReadPositive(in, "snapSpeed", [&self](float speed) { self.SetSnapSpeed(speed); });
    internal::ReadAtLeast(in, "swipeSpeed", 0.0f,
                          [&self](float speed) { self.SetSwipeSpeed(speed); });
}

REGISTER_COMPONENT(HorizontalScrollSnap, internal::ReadScrollSnapFields);

}  // namespace engine
