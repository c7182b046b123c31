#pragma once
// A yes-or-no popup: a header, a content label and two buttons. Yes and No close it whether or
// not it allows closing; when it is gone the stored callback hears whether Yes closed it (No, the
// back key, a background tap and its scene unloading all answer false; quitting the app answers
// nothing). Open it with UIPopupHelper::CreateConfirm.
//
//   {"type": "UIPopupConfirm", "txtHeader": "@Panel/Header/Text", "txtContent":
//   "@Panel/Content/Text",
//    "btnYes": "@Panel/Yes/Button", "btnNo": "@Panel/No/Button"}

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/ui/ui_popup_behaviour.h"

namespace engine {
class Button;
class FieldReader;
class Text;
}  // namespace engine

namespace game {

class UIPopupConfirm final : public UIPopupBehaviour {
public:
    // Shows the labels and keeps the callback.
    void Construct(std::string header, std::string content, std::function<void(bool)> onConfirm);

    [[nodiscard]] bool confirmed() const { return _confirmed; }

    // Reads the popup's fields and "txtHeader", "txtContent", "btnYes" and "btnNo".
    static void ReadFields(UIPopupConfirm& self, const engine::FieldReader& in);

protected:
    void Awake() override;

private:
    void Answer(bool yes);

    engine::Ref<engine::Text> _txtHeader;
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::Button> _btnYes;
    engine::Ref<engine::Button> _btnNo;
    std::function<void(bool)> _onConfirm;
    bool _confirmed = false;
};

}  // namespace game
