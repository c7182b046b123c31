/*
 * A click arrives through the base class, after its sound, and creates the popup from the
 * template; the popup returned is not kept.
 */
#include "game/ui/ui_button_back.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/ui/ui_popup_helper.h"

namespace game {

void UIButtonBack::Button_OnClick() {
    UIPopupHelper::Create(_popup);
}

void UIButtonBack::ReadFields(UIButtonBack& self, const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
    in("popup", self._popup);
}

REGISTER_COMPONENT(UIButtonBack, &UIButtonBack::ReadFields);

}  // namespace game
