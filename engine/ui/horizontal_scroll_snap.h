#pragma once
// A horizontal row of panels in a scroll view that always comes to rest with one panel centred.
//
// Needs a ScrollRect with a content on the same node; it makes it scroll horizontally only and
// without inertia. The panels are the content's children, in
// sibling order; the snap view lays them out one panelSpacing apart (the viewport's width unless
// set) and sizes the content so that the scroll range runs from the first panel centred to the
// last. When a drag ends it glides to the nearest panel, or to the next one in the swipe's
// direction when the drag was quick; onPanelCentred tells which panel it came to rest on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class RectTransform;
class ScrollRect;

class HorizontalScrollSnap : public Component {
public:
    // Raised with the panel's index each time the view comes to rest on a panel.
    Signal<int> onPanelCentred;

    [[nodiscard]] int panelCount() const;
    // The panel nearest the viewport's centre.
    [[nodiscard]] int currentPanel() const;
    // Centres a panel (clamped to the panels there are): gliding there, or at once.
    void GoToPanel(int index, bool animated = true);
    // Makes a node the last panel.
    void AddPanel(Node& panel);

    // Viewport units between panel centres; 0 spaces them a viewport's width apart.
    [[nodiscard]] float panelSpacing() const { return _panelSpacing; }
    void SetPanelSpacing(float spacing);
    // How quickly the view glides to a panel: the share of the remaining way covered per second
    // is 1 - e^-snapSpeed.
    [[nodiscard]] float snapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(float speed) { _snapSpeed = speed; }
    // A drag ending faster than this (viewport units per second) moves on a panel.
    [[nodiscard]] float swipeSpeed() const { return _swipeSpeed; }
    void SetSwipeSpeed(float speed) { _swipeSpeed = speed; }

protected:
    // Called after onPanelCentred each time the view comes to rest.
    virtual void OnPanelCentred(int /*index*/) {}

    void Start() override;
    // Lays the panels out again when they or the viewport changed, and glides.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The scroll view on the node, listened to from the first time it is needed.
    ScrollRect* Scroll();
    [[nodiscard]] RectTransform* content() const;
    [[nodiscard]] float spacing() const;
    // Lays the panels out when their number or spacing changed since the last time.
    void EnsureLaidOut();
    void Settle(int index);
    void BeginDrag();
    void EndDrag();

    float _panelSpacing = 0;
    float _snapSpeed = 10;
    float _swipeSpeed = 400;

    Ref<ScrollRect> _scroll;
    SignalToken _beginDragToken = 0;
    SignalToken _endDragToken = 0;
    bool _gliding = false;
    int _target = 0;
    int _dragStartPanel = 0;
    int _laidOutCount = -1;
    float _laidOutSpacing = 0;
};

}  // namespace engine
