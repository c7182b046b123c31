/*
 * Turns the input system's pointer state into calls on UI handler components. BeginFrame raycasts
 * once and passes the hit node through Hover, then Press or Move, then Release, which share the
 * remembered targets and the press state. FindHandler picks a target by climbing from the hit
 * node, and Resolve checks it again right before a call, since an earlier handler may have
 * disabled or destroyed it.
 */
#include "engine/ui/ui_event_system.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_order.h"

namespace engine {
namespace {

[[nodiscard]] bool Live(const Component& c) {
    return c.isActiveAndEnabled() && !c.isDestroying();
}

// The first live component on the node or up its parents that implements any of the handlers,
// passing over nodes inside a non-interactable canvas group.
template <class... Handlers>
Component* FindHandler(Node* from) {
    // The climb runs to the root without stopping, so the topmost non-interactable group decides.
    // If that group sits on the root node, start becomes null and no handler is found.
    Node* start = from;
    for (Node* n = from; n; n = n->parent())
        for (const CanvasGroup* group : n->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable()) start = n->parent();
    for (Node* n = start; n; n = n->parent())
        for (const auto& c : n->components())
            if ((dynamic_cast<Handlers*>(c.get()) || ...) && Live(*c)) return c.get();
    return nullptr;
}

// The live handler behind a handle, when it implements H.
template <class H>
H* Resolve(const Ref<Component>& ref) {
    Component* c = ref.get();
    // The cast can fail on a live component: a target found for down or up may implement just one
    // of them.
    return c && Live(*c) ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace

UiEventSystem::UiEventSystem(World& world)
    // Made first, input reads its events before this system dispatches them.
    : _world(world), _input(world.System<InputSystem>()) {}

// ---- Hit tests ------------------------------------------------------------------------------

std::vector<Graphic*> UiEventSystem::RaycastAll(Vec2 screenPoint) const {
    const std::vector<Graphic*> drawn = GraphicsInDrawOrder(_world);
    std::vector<Graphic*> hits;
    // The list runs back to front, so walking it in reverse puts the front-most hit first, which
    // Raycast relies on.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic& g = **it;
        if (g.raycastTarget() && CanvasGroup::BlocksRaycasts(g.node()) &&
            g.rectTransform().ContainsScreenPoint(screenPoint) &&
            RectMask::PassesMasks(g.node(), screenPoint))
            hits.push_back(&g);
    }
    return hits;
}

Graphic* UiEventSystem::Raycast(Vec2 screenPoint) const {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool UiEventSystem::IsPointerOverUI(Vec2 screenPoint) const {
    return Raycast(screenPoint) != nullptr;
}

bool UiEventSystem::IsPointerOverUI() const {
    // The release frame counts too, so the UI still claims the pointer as it lifts.
    if ((_input.pointerHeld() || _input.pointerReleased()) &&
        IsPointerOverUI(_input.pointerPosition()))
        return true;
    for (const Touch& touch : _input.touches())
        if (IsPointerOverUI(touch.position)) return true;
    return false;
}

// ---- Dispatch -------------------------------------------------------------------------------

void UiEventSystem::BeginFrame() {
    const bool released = _input.pointerReleased();
    // With the pointer neither down nor just lifted there is nothing to dispatch, so hovering is
    // tracked only during a press.
    if (!_input.pointerHeld() && !released) return;
    const Vec2 position = _input.pointerPosition();
    const bool pressed = _input.pointerPressed();
    // On the press frame _lastPosition is left from an earlier press, so the delta is zero instead
    // of a jump.
    PointerEventData data{position, pressed ? Vec2{} : position - _lastPosition, _pressPosition};
    _lastPosition = position;

    Graphic* hit = Raycast(position);
    Node* hitNode = hit ? &hit->node() : nullptr;
    Hover(hitNode, data);
    if (pressed) {
        data.pressPosition = position;
        Press(hitNode, data);
    } else if (_pressing) {
        Move(data);
    }
    // Not an else branch: a pointer that goes down and up within one frame gets both Press and
    // Release, and can still click.
    if (released) {
        if (_pressing) Release(hitNode, data);
        Hover(nullptr, data);
    }
}

void UiEventSystem::Hover(Node* hit, const PointerEventData& data) {
    Component* now = hit ? FindHandler<PointerEnterHandler, PointerExitHandler>(hit) : nullptr;
    if (_hovered == now) return;
    // Fetched before _hovered is overwritten. The new target is resolved only after the exit call,
    // which may have destroyed it.
    PointerExitHandler* left = Resolve<PointerExitHandler>(_hovered);
    _hovered = now;
    if (left) left->OnPointerExit(data);
    if (auto* entered = Resolve<PointerEnterHandler>(_hovered)) entered->OnPointerEnter(data);
}

void UiEventSystem::Press(Node* hit, const PointerEventData& data) {
    _pressing = true;
    _dragging = false;
    _pressPosition = data.position;
    // Three separate searches, so a button inside a scroll view can take the down and the click
    // while the scroll view takes the drag.
    _pressed = hit ? FindHandler<PointerDownHandler, PointerUpHandler>(hit) : nullptr;
    _clickTarget = hit ? FindHandler<PointerClickHandler>(hit) : nullptr;
    _dragTarget = hit ? FindHandler<DragHandler>(hit) : nullptr;
    if (auto* down = Resolve<PointerDownHandler>(_pressed)) down->OnPointerDown(data);
}

void UiEventSystem::Move(const PointerEventData& data) {
    // With the default threshold of 10, a press at (100, 100) is no drag at (106, 106), about 8.5
    // away, but becomes one at (108, 108), about 11.3 away.
    if (!_dragging && Resolve<DragHandler>(_dragTarget) &&
        Vec2::Distance(data.position, _pressPosition) >= _dragThreshold) {
        _dragging = true;
        // A press that turned into a drag must not click when it lifts.
        _clickTarget.Reset();
        // The drag takes the pointer over, so another pressed handler gets its up now; clearing
        // _pressed first keeps Release from sending a second one. A handler that is also the drag
        // target gets its up on release.
        if (_pressed != _dragTarget) {
            PointerUpHandler* up = Resolve<PointerUpHandler>(_pressed);
            _pressed.Reset();
            if (up) up->OnPointerUp(data);
        }
        if (auto* begin = Resolve<BeginDragHandler>(_dragTarget)) begin->OnBeginDrag(data);
        // Resolved again because OnBeginDrag may have removed the target.
        if (auto* drag = Resolve<DragHandler>(_dragTarget)) drag->OnDrag(data);
    } else if (_dragging && data.delta != Vec2{}) {
        if (auto* drag = Resolve<DragHandler>(_dragTarget)) drag->OnDrag(data);
    }
}

void UiEventSystem::Release(Node* hit, const PointerEventData& data) {
    // Cleared first, so the handlers below already see the press as over.
    const Ref<Component> pressed = _pressed;
    const Ref<Component> clickTarget = _clickTarget;
    const Ref<Component> dragTarget = _dragTarget;
    const bool dragged = _dragging;
    _pressing = _dragging = false;
    _pressed.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();

    if (auto* up = Resolve<PointerUpHandler>(pressed)) up->OnPointerUp(data);
    // The click needs the release to lead to the same handler as the press. The search climbs, so
    // lifting over a different child of a button still clicks it.
    if (auto* click = Resolve<PointerClickHandler>(clickTarget);
        click && hit && FindHandler<PointerClickHandler>(hit) == clickTarget.get())
        click->OnPointerClick(data);
    // Only a drag that began gets an end; a drag target whose pointer stayed within the threshold
    // hears nothing.
    if (dragged)
        if (auto* end = Resolve<EndDragHandler>(dragTarget)) end->OnEndDrag(data);
}

void UiEventSystem::EndFrame() {
    for (Canvas* canvas : _world.FindComponents<Canvas>())
        if (canvas->isRootCanvas()) canvas->UpdateLayout();
}

}  // namespace engine
