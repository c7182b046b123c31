/*
 * A click raises onClick only if, at that moment, the button's own flag, its enabled and active
 * state and the canvas groups around it all allow it.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(node());
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) onClick.Raise();
}

REGISTER_COMPONENT(Button, [](Button& self, const FieldReader& in) {
    in("interactable", [&self](bool interactable) { self.SetInteractable(interactable); });
});

}  // namespace engine
