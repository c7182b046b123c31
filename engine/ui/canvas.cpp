/*
 * Turns the current screen size into a scale factor and converts points between canvas units,
 * screen pixels and y-up UI world space. The scale is worked out afresh at each call from the root
 * canvas's settings, so nested canvases share it and ignore their own. Node transforms are
 * different: they follow a change of screen size only once UpdateLayout has run.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_fields.h"

namespace engine {

void Canvas::Awake() {
    RectTransform::Require(node());
    world().System<UiEventSystem>();
}

float Canvas::ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    // Against 1280x720, a screen of 2560x360 gives logarithms of 1 and -1; a match of 0.5 blends
    // them to 0, a scale of 1.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas, each one found replacing the
    // last, so nodes without a canvas in between do not end the search.
    for (Node* n = node().parent(); n; n = n->parent())
        if (const Canvas* c = n->GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return ScaleFactorFor(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        root._referenceResolution, root._match);
}

Vec2 Canvas::size() const {
    // With the default reference and a match of 0, a 1600x1200 screen has a scale of 1.25 and a
    // size of 1280x960: the width fits and the height gains room.
    return Vec2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} /
           scaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return WorldToScreen(canvasPoint * scaleFactor());
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return ScreenToWorld(screenPoint) / scaleFactor();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) {
    return {worldPoint.x, static_cast<float>(Screen::height()) - worldPoint.y};
}

void Canvas::UpdateLayout() {
    node().ForEachInSubtree([](Node& n) {
        if (const RectTransform* rect = n.GetComponent<RectTransform>()) rect->UpdateLayout();
    });
}

REGISTER_COMPONENT(Canvas, [](Canvas& self, const FieldReader& in) {
    in("sortingOrder", [&self](int order) { self.SetSortingOrder(order); });
    in("referenceResolution", [&](Vec2 resolution) {
        // A resolution of nothing would silently fall back to a scale of 1.
        if (!(resolution.x > 0 && resolution.y > 0))
            in.Fail("referenceResolution", "referenceResolution must be positive");
        self.SetReferenceResolution(resolution);
    });
    internal::ReadBetween(in, "matchWidthOrHeight", 0.0f, 1.0f,
                          [&self](float match) { self.SetMatchWidthOrHeight(match); });
});

}  // namespace engine
