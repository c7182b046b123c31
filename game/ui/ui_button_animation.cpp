/*
 * Awake and OnDisable set the scale to zero, and OnEnable tweens it to 1.
 */
#include "game/ui/ui_button_animation.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_field_checks.h"

namespace game {

void UIButtonAnimation::Awake() {
    transformCached().SetLocalScale({});
}

void UIButtonAnimation::OnEnable() {
    _tween.Kill();
    // Runs on real time, so the button still appears while the game is paused.
    _tween = engine::Tweens::Scale(nodeCached(), 1, _scaleDuration)
                 .SetEase(engine::Ease::OutBack)
                 .SetUpdate(true);
}

void UIButtonAnimation::OnDisable() {
    _tween.Kill();
    // Zeroed so that the next show grows from nothing and not from the size the killed tween had
    // reached.
    transformCached().SetLocalScale({});
}

void UIButtonAnimation::ReadFields(UIButtonAnimation& self, const engine::FieldReader& in) {
    internal::ReadSeconds(in, "scaleDuration", self._scaleDuration);
}

REGISTER_COMPONENT(UIButtonAnimation, &UIButtonAnimation::ReadFields);

}  // namespace game
