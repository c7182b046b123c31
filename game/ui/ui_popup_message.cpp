/*
 * Puts one message into a popup's label, leaving stacking, opening and closing to the base class;
 * without a label the text is dropped.
 */
#include "game/ui/ui_popup_message.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/text.h"

namespace game {

void UIPopupMessage::Construct(std::string msg) {
    if (_txtContent) _txtContent->SetText(std::move(msg));
}

void UIPopupMessage::ReadFields(UIPopupMessage& self, const engine::FieldReader& in) {
    UIPopupBehaviour::ReadFields(self, in);
    in("txtContent", self._txtContent);
}

REGISTER_COMPONENT(UIPopupMessage, &UIPopupMessage::ReadFields);

}  // namespace game
