#pragma once
// A popup that shows one message. Open it with UIPopupHelper::CreateMessage.
//
//   {"type": "UIPopupMessage", "txtContent": "@Panel/Content/Text"}

#include <string>

#include "engine/core/object.h"
#include "game/ui/ui_popup_behaviour.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

namespace game {

class UIPopupMessage final : public UIPopupBehaviour {
public:
    void Construct(std::string msg);

    // Reads the popup's fields and "txtContent".
    static void ReadFields(UIPopupMessage& self, const engine::FieldReader& in);

private:
    engine::Ref<engine::Text> _txtContent;
};

}  // namespace game
