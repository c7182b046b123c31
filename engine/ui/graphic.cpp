/*
 * Ties a graphic to its node's rect transform and works out its drawn alpha and its canvas anew at
 * each call.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Require(node());
}

float Graphic::effectiveAlpha() const {
    // The stored colour stays untouched: an alpha of 0.5 under groups of 0.5 and 0.8 draws at 0.2.
    return _color.a * CanvasGroup::AlphaOf(node());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Require(node());
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

void internal::ReadGraphicFields(Graphic& self, const FieldReader& in) {
    in("color", [&self](Color color) { self.SetColor(color); });
    in("raycastTarget", [&self](bool target) { self.SetRaycastTarget(target); });
}

}  // namespace engine
