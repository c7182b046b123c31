/*
 * Plays one scale tween on the target, forward on press and backwards on release. The pointer
 * handlers go through ScaleUp and ScaleDown, which both fetch the shared handle from tween(), so a
 * change of mind in mid-motion turns the same tween round. OnDisable discards it, and the next
 * call builds another from the current fields.
 */
#include "game/ui/ui_graphic_scale.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_field_checks.h"

namespace game {

void UIGraphicScale::Awake() {
    if (!_tfTarget) _tfTarget = node();
}

engine::Tween& UIGraphicScale::tween() {
    if (_tween.IsActive() || !_tfTarget) return _tween;
    engine::Node& target = *_tfTarget;
    // Duration is distance over speed: (1, 0.9) at speed 1 gives 0.1 s. The division is why
    // ReadFields insists on a speed above 0.
    const float seconds = std::fabs(_scaleValue.x - _scaleValue.y) / _scaleSpeed;
    // Auto-kill is off so that the finished tween stays there to be played backwards.
    _tween = engine::Tweens::SystemOf(*this)
                 .Virtual(_scaleValue.x, _scaleValue.y, seconds,
                          [&target](float scale) {
                              target.transform().SetLocalScale({scale, scale, scale});
                          })
                 .SetTarget(target)
                 .SetUpdate(true)
                 .SetAutoKill(false);
    _tween.Rewind();
    return _tween;
}

void UIGraphicScale::ScaleUp() {
    tween().PlayForward();
}

void UIGraphicScale::ScaleDown() {
    tween().PlayBackwards();
}

void UIGraphicScale::OnPointerDown(const engine::PointerEventData&) {
    _isDown = true;
    ScaleUp();
}

void UIGraphicScale::OnPointerUp(const engine::PointerEventData&) {
    _isDown = false;
    ScaleDown();
}

void UIGraphicScale::OnPointerEnter(const engine::PointerEventData&) {
    // Only a held press counts here; a pointer merely passing over changes nothing.
    if (_isDown) ScaleUp();
}

void UIGraphicScale::OnPointerExit(const engine::PointerEventData&) {
    if (_isDown) ScaleDown();
}

void UIGraphicScale::OnDisable() {
    _isDown = false;
    // Rewind comes before Kill, as it needs the live tween to restore the rest scale.
    _tween.Rewind();
    _tween.Kill();
}

void UIGraphicScale::OnDestroy() {
    _tween.Kill();
}

void UIGraphicScale::ReadFields(UIGraphicScale& self, const engine::FieldReader& in) {
    in("tfTarget", self._tfTarget);
    in("scaleValue", self._scaleValue);
    internal::ReadPositive(in, "scaleSpeed", self._scaleSpeed);
}

REGISTER_COMPONENT(UIGraphicScale, &UIGraphicScale::ReadFields);

}  // namespace game
