#pragma once
// A popup's dimming background: a "BG" node right behind the popup, twice the screen in each
// direction, whose colour fades in from clear. A tap on it closes the popup (closeOnClick) when
// the popup allows closing and is the one reacting; it goes when the popup is destroyed.
//
//   {"type": "UIPopupTransitionBackground", "color": "#00000099", "durationRatio": 0.5}

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ui/ui_popup_transition.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class UIPopupTransitionBackground final : public UIPopupTransition {
public:
    engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    [[nodiscard]] engine::Node* background() const { return _objBG.get(); }

    // Reads "closeOnClick", "color" and "durationRatio" (0.1 to 1).
    static void ReadFields(UIPopupTransitionBackground& self, const engine::FieldReader& in);

private:
    bool _closeOnClick = true;
    engine::Color _color{0, 0, 0, 0.6f};
    float _durationRatio = 0.5f;
    engine::Ref<UIPopupBehaviour> _popup;
    engine::Ref<engine::Node> _objBG;
};

}  // namespace game
