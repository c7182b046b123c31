#pragma once
// A button that leaves the scene for another behind the fading cover. The room being left saves
// first: the click posts EventSaveDataRoom before the load.
//
//   {"type": "UIButtonLoadScene", "sceneIndex": 1}   // back to the city map

#include "game/ui/ui_button_base.h"

namespace game {

class UIButtonLoadScene : public UIButtonBase {
public:
    // The build index of the scene the button opens.
    [[nodiscard]] int sceneIndex() const { return _sceneIndex; }

    static void ReadFields(UIButtonLoadScene& self, const engine::FieldReader& in);

protected:
    void Button_OnClick() override;

private:
    int _sceneIndex = 0;
};

}  // namespace game
