#pragma once
// A back button that asks first: clicked, it opens its popup (a confirmation, say) instead of
// leaving at once.
//
//   {"type": "UIButtonBack", "popup": "popups/leave_room"}

#include "engine/scene/template.h"
#include "game/ui/ui_button_base.h"

namespace game {

class UIButtonBack final : public UIButtonBase {
public:
    // Reads the button's fields and "popup".
    static void ReadFields(UIButtonBack& self, const engine::FieldReader& in);

protected:
    void Button_OnClick() override;

private:
    engine::Template _popup;
};

}  // namespace game
