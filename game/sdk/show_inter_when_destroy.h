#pragma once
// Shows an interstitial, placed as `log`, when its node is destroyed (a popup closing), while
// the remote switch isShowBtnBackPopup is on. Not when the app quits.
//
//   {"type": "ShowInterWhenDestroy", "log": "Btn_Back_Setting"}

#include <string>

#include "engine/core/component.h"

namespace engine {
class FieldReader;
}

namespace game {

class ShowInterWhenDestroy final : public engine::Component {
public:
    std::string log = "Btn_Back_Setting";

    void ShowInter();

protected:
    void OnDestroy() override;
};

}  // namespace game
