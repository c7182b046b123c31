#pragma once
// What a component implements to hear the pointer through the UI (UiEventSystem).
//
// A pointer hit lands on the front-most graphic under it; each kind of event then goes to the
// first enabled component implementing that handler on the hit node or up its parents. Handlers
// on nodes inside a non-interactable canvas group are passed over.
//
//   down / up     up goes to the component that got down, wherever the pointer is let go
//   click         down and up found the same click handler, and no drag happened in between
//   enter / exit  while the pointer touches the screen: entering and leaving a handler's area;
//                 leaving also when the pointer lifts
//   drag          begin when the held pointer has moved the drag threshold from where it came
//                 down, then every frame it moves, end when it lifts; a drag cancels the click
//                 and ends the press (up) of a pressed component that is not the dragged one

#include "engine/core/math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // screen pixels (origin top-left, y down)
    Vec2 delta;          // screen pixels moved since the last frame
    Vec2 pressPosition;  // where the pointer came down
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// The drag handler receives the drag; begin and end go to it when it also implements them.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
