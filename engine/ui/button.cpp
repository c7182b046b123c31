#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(node());
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
