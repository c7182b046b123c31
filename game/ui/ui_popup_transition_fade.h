#pragma once
// Fades a popup in: its canvas group from clear to opaque.
//
//   {"type": "UIPopupTransitionFade", "durationRatio": 1}

#include "game/ui/ui_popup_transition.h"

namespace engine {
class FieldReader;
}

namespace game {

class UIPopupTransitionFade final : public UIPopupTransition {
public:
    engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    // Reads "durationRatio" (above 0).
    static void ReadFields(UIPopupTransitionFade& self, const engine::FieldReader& in);

private:
    float _durationRatio = 1;
};

}  // namespace game
