#pragma once
// A button that opens a popup from its template when clicked.
//
//   {"type": "UIButtonOpenPopup", "popup": "popups/settings"}
//
// Subclasses fill the new popup in HandleSpawnPopup.

#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "game/ui/ui_button_base.h"

namespace game {

class UIPopupBehaviour;

class UIButtonOpenPopup : public UIButtonBase {
public:
    // Opens the popup (nullptr when it cannot), announces it and hands it to HandleSpawnPopup.
    UIPopupBehaviour* SpawnPopup();

    engine::Signal<UIPopupBehaviour&> eventSpawnPopup;

    // Reads the button's fields and "popup".
    static void ReadFields(UIButtonOpenPopup& self, const engine::FieldReader& in);

protected:
    void Button_OnClick() override;
    virtual void HandleSpawnPopup(UIPopupBehaviour& /*popup*/) {}

private:
    engine::Template _popup;
};

}  // namespace game
