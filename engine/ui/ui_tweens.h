#pragma once
// Tween shortcuts for UI components, added to the Tweens namespace (see engine/tween/tweens.h).
//
//   Tweens::AnchorPosY(panel, -800, 15).SetEase(Ease::Linear);
//   Tweens::Fade(group, 1, 0.3f).SetEase(Ease::OutSine);
//
// Each tween's target is the component it animates: KillTweensOf(component) stops it, and it
// stops silently once the component (or its node) is destroyed. Snapping rounds to whole canvas
// units.

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

// ---- Rect transforms ----
Tween AnchorPos(RectTransform& rect, Vec2 end, float duration, bool snapping = false);
Tween AnchorPos3D(RectTransform& rect, Vec3 end, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);
Tween AnchorMin(RectTransform& rect, Vec2 end, float duration, bool snapping = false);
Tween SizeDelta(RectTransform& rect, Vec2 end, float duration, bool snapping = false);
// The size delta's width only.
Tween SizeDeltaX(RectTransform& rect, float end, float duration, bool snapping = false);

// ---- Alpha and colour ----
Tween Fade(CanvasGroup& group, float alpha, float duration);
// The graphic's colour alpha (images, raw images, texts).
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color end, float duration);

// ---- Images ----
Tween FillAmount(Image& image, float end, float duration);

}  // namespace Tweens
}  // namespace engine
