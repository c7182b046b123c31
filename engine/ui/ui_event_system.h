#pragma once
// Hit tests the canvases and hands the pointer's events to UI handlers (pointer_handlers.h).
//
// Once a frame, right after input is read, it finds the front-most graphic under the pointer and
// dispatches, in this order: exit and enter as the pointer moves between handlers, down on the
// frame it comes down, begin drag and drag while it moves, and on the frame it lifts up, click,
// end drag and a final exit. Handlers may open, close or destroy UI as they go: the targets are
// held by checked handles and looked up again before every call.
//
// Hits: see ui_draw_order.h for the order graphics are tried in (front-most first); a graphic is
// hit when it is a raycast target, not under a canvas group that blocks no raycasts, inside every
// rect mask above it, and its rectangle (with its node's scale and rotation) contains the point.
//
// Made on first use (a canvas waking up makes it); reads the world's InputSystem.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class Component;
class Graphic;
class InputSystem;
class Node;
struct PointerEventData;

class UiEventSystem final : public WorldSystem {
public:
    explicit UiEventSystem(World& world);
    UiEventSystem(const UiEventSystem&) = delete;  // one per world
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Every graphic hit at a screen point, front-most first.
    [[nodiscard]] std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    // The front-most graphic hit at a screen point, or nullptr.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint) const;

    // Whether the pointer or any touch of this frame is over UI that takes hits (so the world
    // behind should not take the press).
    [[nodiscard]] bool IsPointerOverUI() const;
    [[nodiscard]] bool IsPointerOverUI(Vec2 screenPoint) const;

    // Screen pixels the held pointer moves from where it came down before a drag begins.
    [[nodiscard]] float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    [[nodiscard]] bool dragging() const { return _dragging; }

    // Dispatches this frame's pointer events.
    void BeginFrame() override;
    // Lays out the canvases, so the UI nodes' transforms are current for drawing.
    void EndFrame() override;

private:
    void Hover(Node* hit, const PointerEventData& data);
    void Press(Node* hit, const PointerEventData& data);
    void Move(const PointerEventData& data);
    void Release(Node* hit, const PointerEventData& data);

    World& _world;
    InputSystem& _input;
    float _dragThreshold = 10;

    Ref<Component> _hovered;      // takes enter and exit
    Ref<Component> _pressed;      // took down; takes up
    Ref<Component> _clickTarget;  // the click handler under the press
    Ref<Component> _dragTarget;   // the drag handler under the press
    bool _pressing = false;
    bool _dragging = false;
    Vec2 _pressPosition;
    Vec2 _lastPosition;
};

}  // namespace engine
