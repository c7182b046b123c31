/*
 * Builds the tween that brings a popup's canvas group to alpha 1. The group is set to 0 while the
 * tween is being built, so the popup is clear before the first step.
 */
#include "game/ui/ui_popup_transition_fade.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/ui_field_checks.h"
#include "game/ui/ui_popup_behaviour.h"

namespace game {

engine::Tween UIPopupTransitionFade::ConstructTransition(UIPopupBehaviour& popup) {
    engine::CanvasGroup* group = popup.canvasGroup();
    // Without a canvas group the caller gets an empty tween.
    if (!group) return {};
    group->SetAlpha(0);
    return engine::Tweens::Fade(*group, 1, popup.openDuration() * _durationRatio);
}

void UIPopupTransitionFade::ReadFields(UIPopupTransitionFade& self, const engine::FieldReader& in) {
    internal::ReadPositive(in, "durationRatio", self._durationRatio);
}

REGISTER_COMPONENT(UIPopupTransitionFade, &UIPopupTransitionFade::ReadFields);

}  // namespace game
