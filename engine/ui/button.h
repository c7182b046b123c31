#pragma once
// A clickable UI element: raises onClick when clicked (pointer down and up on it, no drag) while
// interactable. It changes nothing about how it looks; feedback is up to other components.
// A graphic on its node or below takes the hit.

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Button final : public Component, public PointerClickHandler {
public:
    Signal<> onClick;

    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself, enabled on an active node and inside no non-interactable canvas group.
    [[nodiscard]] bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& data) override;

private:
    bool _interactable = true;
};

}  // namespace engine
