#pragma once
// Shows an interstitial, placed as `log`, when the button on its node is clicked, while the
// remote switch isShowBtnAddCharacter is on.
//
//   {"type": "ButtonShowInter", "log": "Btn_Add_Character"}

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace game {

class ButtonShowInter final : public engine::Component {
public:
    std::string log = "log";

    void ShowInter();

    static void ReadFields(ButtonShowInter& self, const engine::FieldReader& in);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game
