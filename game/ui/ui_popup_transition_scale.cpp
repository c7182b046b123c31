/*
 * Builds the tween that grows a node to a local scale of 1 in x and y, whatever its scale was
 * before, after shrinking it to the start scale at once. The duration is the popup's open time
 * multiplied by the ratio.
 */
#include "game/ui/ui_popup_transition_scale.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_field_checks.h"
#include "game/ui/ui_popup_behaviour.h"

namespace game {

engine::Tween UIPopupTransitionScale::ConstructTransition(UIPopupBehaviour& popup) {
    if (!_target) _target = popup.node();
    engine::Transform& scaled = _target->transform();
    // Read before the change so that z can be written back as it was.
    const engine::Vec3 scale = scaled.localScale();
    scaled.SetLocalScale({_startScale, _startScale, scale.z});
    return engine::Tweens::ScaleXY(*_target, {1, 1}, popup.openDuration() * _scaleDurationRatio)
        .SetEase(_ease);
}

void UIPopupTransitionScale::ReadFields(UIPopupTransitionScale& self,
                                        const engine::FieldReader& in) {
    in("target", self._target);
    in("startScale", self._startScale);
    in("ease", self._ease);
    internal::ReadPositive(in, "scaleDurationRatio", self._scaleDurationRatio);
}

REGISTER_COMPONENT(UIPopupTransitionScale, &UIPopupTransitionScale::ReadFields);

}  // namespace game
