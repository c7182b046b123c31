/*
 * Builds UI tweens from a component's own getter and setter. Whole values such as a position, a
 * colour or an alpha go through Property, single axes through RectAxis. Both start the tween on
 * the system that SystemOf finds for the component and make that component its target. The Tween
 * comes back to the caller for further settings, and no state is kept here.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {
namespace {

// A tween of a component's property through its accessor pair. The component pointer is safe in
// the getter and setter: a tween never calls them once its target is gone.
template <class T, class C>
Tween Property(C& component, T (C::*get)() const, void (C::*set)(T), T end, float duration) {
    // T is deduced from the getter, the setter and end alike, so all three must agree on it
    // exactly: a getter returning a const reference would not match.
    C* c = &component;
    return SystemOf(component).template To<T>(
        component, [c, get] { return (c->*get)(); }, [c, set](T v) { (c->*set)(v); }, end,
        duration);
}

// One axis of a rect transform's Vec2 property.
Tween RectAxis(RectTransform& rect, Vec2 (RectTransform::*get)() const,
               void (RectTransform::*set)(Vec2), float Vec2::*axis, float end, float duration,
               bool snapping) {
    // The tween itself runs on a plain float; the Vec2 appears only inside the two lambdas.
    RectTransform* r = &rect;
    return SystemOf(rect)
        .To<float>(
            rect, [r, get, axis] { return (r->*get)().*axis; },
            [r, get, set, axis](float v) {
                // The vector is read afresh at each step, so only the chosen axis changes. With
                // the position at (40, 10) and v = 12 on x, (12, 10) is written, and whatever has
                // moved y in the meantime is kept. That lets an x and a y tween share one rect.
                Vec2 value = (r->*get)();
                value.*axis = v;
                (r->*set)(value);
            },
            end, duration)
        .SetSnapping(snapping);
}

}  // namespace

Tween AnchorPos(RectTransform& rect, Vec2 end, float duration, bool snapping) {
    return Property(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    end, duration)
        .SetSnapping(snapping);
}

Tween AnchorPos3D(RectTransform& rect, Vec3 end, float duration, bool snapping) {
    return Property(rect, &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D,
                    end, duration)
        .SetSnapping(snapping);
}

Tween AnchorPosX(RectTransform& rect, float end, float duration, bool snapping) {
    return RectAxis(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    &Vec2::x, end, duration, snapping);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration, bool snapping) {
    return RectAxis(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    &Vec2::y, end, duration, snapping);
}

Tween AnchorMin(RectTransform& rect, Vec2 end, float duration, bool snapping) {
    return Property(rect, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, end, duration)
        .SetSnapping(snapping);
}

Tween SizeDelta(RectTransform& rect, Vec2 end, float duration, bool snapping) {
    return Property(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, end, duration)
        .SetSnapping(snapping);
}

Tween SizeDeltaX(RectTransform& rect, float end, float duration, bool snapping) {
    return RectAxis(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, &Vec2::x, end,
                    duration, snapping);
}

// Takes no snapping option: rounding to whole numbers would turn a fade from 0 to 1 into a jump.
Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::alpha, &Graphic::SetAlpha, alpha, duration);
}

// Tweens the whole colour, alpha included, so a Fade running on the same graphic writes the same
// alpha and the two compete.
Tween ColorTo(Graphic& graphic, Color end, float duration) {
    return Property(graphic, &Graphic::color, &Graphic::SetColor, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return Property(image, &Image::fillAmount, &Image::SetFillAmount, end, duration);
}

}  // namespace engine::Tweens
