#pragma once
// A button that loads the active scene again behind the fading cover. It posts no save: the
// scene comes back as it was last saved.
//
//   {"type": "UIButtonReloadScene"}

#include "game/ui/ui_button_base.h"

namespace game {

class UIButtonReloadScene : public UIButtonBase {
protected:
    void Button_OnClick() override;
};

}  // namespace game
