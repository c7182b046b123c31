#pragma once
// The shuffle button of the dress-up screen: dresses the preview in a random outfit of open
// costumes with random colours.
//
//   {"type": "CostumeChoiceButtonCharacterShuffle"}   // beside a Button

#include "game/ui/ui_button_base.h"

namespace engine {
class FieldReader;
}

namespace game {

class CostumeChoiceButtonCharacterShuffle final : public UIButtonBase {
public:
    static void ReadFields(CostumeChoiceButtonCharacterShuffle& self,
                           const engine::FieldReader& in);

protected:
    void Button_OnClick() override;
};

}  // namespace game
