#pragma once
// A screen-space overlay: the root of a tree of UI nodes drawn over the world, scaled so that a
// layout made for the reference resolution fits the current screen.
//
// Canvas units are reference pixels. The scale factor (screen pixels per canvas unit) matches
// the screen's width to the reference width, or its height to the reference height, or a blend of
// the two (geometric, so halving one and doubling the other cancels out):
//     scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// A root canvas's rectangle covers the whole screen: screen size / scale canvas units.
//
// UI world space is screen pixels with the origin at the bottom-left and y up, so a UI node's
// transform maps its own space to pixels; screen space (input, Screen) has y down.
//
// A canvas below another canvas is a nested canvas: it takes its rectangle from its rect
// transform like any UI node and its scale from the root, but draws and is hit in the order of
// its own sorting order. Canvases are drawn in ascending sorting order, ties in hierarchy order.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class Canvas final : public Component {
public:
    static constexpr Vec2 kDefaultReferenceResolution{1280, 720};

    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    // 0 matches the width, 1 the height; clamped to [0, 1].
    [[nodiscard]] float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = math::Clamp01(match); }

    // Screen pixels per canvas unit for the current screen (the root canvas's).
    [[nodiscard]] float scaleFactor() const;
    // The root canvas's area in canvas units.
    [[nodiscard]] Vec2 size() const;
    // The topmost canvas at or above this one.
    [[nodiscard]] const Canvas& rootCanvas() const;
    [[nodiscard]] bool isRootCanvas() const { return &rootCanvas() == this; }
    // Converts between canvas units (origin bottom-left, y up) and screen pixels.
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screenPoint) const;

    // Lays out every rect transform below this canvas, so the nodes' transforms are current
    // (before drawing, and after a change of screen size).
    void UpdateLayout();

    // The scale factor for a screen size; 1 when either size is not positive.
    [[nodiscard]] static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution,
                                              float matchWidthOrHeight);
    // Between screen pixels (y down) and UI world space (y up).
    [[nodiscard]] static Vec2 ScreenToWorld(Vec2 screenPoint);
    [[nodiscard]] static Vec2 WorldToScreen(Vec2 worldPoint);

protected:
    // Gives the node a rect transform and starts the UI event system.
    void Awake() override;

private:
    int _sortingOrder = 0;
    Vec2 _referenceResolution = kDefaultReferenceResolution;
    float _match = 0;
};

}  // namespace engine
