/*
 * A click creates the popup from its template, raises eventSpawnPopup with it and then calls
 * HandleSpawnPopup, so listeners get the popup before that hook does.
 */
#include "game/ui/ui_button_open_popup.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/ui/ui_popup_behaviour.h"
#include "game/ui/ui_popup_helper.h"

namespace game {

UIPopupBehaviour* UIButtonOpenPopup::SpawnPopup() {
    UIPopupBehaviour* popup = UIPopupHelper::Create(_popup);
    // When no popup was created, neither the listeners nor the hook run.
    if (!popup) return nullptr;
    eventSpawnPopup.Raise(*popup);
    HandleSpawnPopup(*popup);
    return popup;
}

void UIButtonOpenPopup::Button_OnClick() {
    SpawnPopup();
}

void UIButtonOpenPopup::ReadFields(UIButtonOpenPopup& self, const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
    in("popup", self._popup);
}

REGISTER_COMPONENT(UIButtonOpenPopup, &UIButtonOpenPopup::ReadFields);

}  // namespace game
