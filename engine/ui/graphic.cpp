#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Require(node());
}

float Graphic::effectiveAlpha() const {
    return _color.a * CanvasGroup::AlphaOf(node());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Require(node());
}

Canvas* Graphic::canvas() const {
    return rectTransform().canvas();
}

}  // namespace engine
