/*
 * Builds the tween that slides a rect transform to its end position, after placing it at the start
 * position at once. The popup gives the base duration and the ratio scales it: 0.5 takes half the
 * popup's open time.
 */
#include "game/ui/ui_popup_transition_move.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/ui_field_checks.h"
#include "game/ui/ui_popup_behaviour.h"

namespace game {

engine::Tween UIPopupTransitionMove::ConstructTransition(UIPopupBehaviour& popup) {
    // The fallback is looked up once and kept, so later calls reuse it.
    if (!_target) _target = &engine::RectTransform::Require(node());
    _target->SetAnchoredPosition(_startPos);
    return engine::Tweens::AnchorPos(*_target, _endPos, popup.openDuration() * _durationRatio)
        .SetEase(_ease);
}

void UIPopupTransitionMove::ReadFields(UIPopupTransitionMove& self, const engine::FieldReader& in) {
    in("target", self._target);
    in("startPos", self._startPos);
    in("endPos", self._endPos);
    in("ease", self._ease);
    internal::ReadPositive(in, "durationRatio", self._durationRatio);
}

REGISTER_COMPONENT(UIPopupTransitionMove, &UIPopupTransitionMove::ReadFields);

}  // namespace game
