/*
 * Makes its own node the popup root on Awake, replacing whichever was set before.
 */
#include "game/ui/ui_popup_root_setter.h"

#include "engine/scene/component_registry.h"
#include "game/ui/ui_popup_helper.h"

namespace game {

void UIPopupRootSetter::Awake() {
    UIPopupHelper::SetPopupRoot(&node());
}

REGISTER_COMPONENT(UIPopupRootSetter);

}  // namespace game
