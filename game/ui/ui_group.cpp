/*
 * Fades a canvas group and switches its node on before the fade in and off after the fade out.
 * Show and Hide share one tween handle and kill what it holds before storing their own, so the
 * completion of an interrupted Hide cannot switch off a group that was shown again.
 */
#include "game/ui/ui_group.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/ui_field_checks.h"

namespace game {

engine::CanvasGroup& UIGroup::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &node().AddComponent<engine::CanvasGroup>();
    return *_canvasGroup;
}

void UIGroup::Show() {
    node().SetActive(true);
    engine::CanvasGroup& group = canvasGroup();
    group.SetInteractable(true);
    eventShow.Raise();
    _tween.Kill();
    // Time shrinks with the alpha left to cover: from 0.5 with 0.3 s it is 0.3 * (1 - 0.5) = 0.15
    // s.
    _tween = engine::Tweens::Fade(group, 1, _fadeInDuration * (1 - group.alpha()))
                 .SetEase(_fadeInEase)
                 .SetUpdate(true);
}

void UIGroup::Hide(bool immediately) {
    if (!node().activeInHierarchy()) return;
    engine::CanvasGroup& group = canvasGroup();
    group.SetInteractable(false);
    eventHide.Raise();
    _tween.Kill();
    if (immediately) {
        node().SetActive(false);
        return;
    }
    // The fade-out takes its full duration whatever the current alpha is.
    _tween = engine::Tweens::Fade(group, 0, _fadeOutDuration)
                 .SetEase(_fadeOutEase)
                 .SetUpdate(true)
                 .OnComplete([this] { node().SetActive(false); });
}

void UIGroup::OnDestroy() {
    // The fade-out's callback captures this, so it must not outlive the component.
    _tween.Kill();
}

void UIGroup::ReadFields(UIGroup& self, const engine::FieldReader& in) {
    internal::ReadSeconds(in, "fadeInDuration", self._fadeInDuration);
    in("fadeInEase", self._fadeInEase);
    internal::ReadSeconds(in, "fadeOutDuration", self._fadeOutDuration);
    in("fadeOutEase", self._fadeOutEase);
}

REGISTER_COMPONENT(UIGroup, &UIGroup::ReadFields);

}  // namespace game
