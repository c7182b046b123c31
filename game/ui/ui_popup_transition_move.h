#pragma once
// Slides a popup in: a rect transform (the transition's own unless "target" is set) from
// startPos to endPos, anchored positions.
//
//   {"type": "UIPopupTransitionMove", "startPos": [0, -720], "endPos": [0, 0], "ease": "OutBack"}

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "game/ui/ui_popup_transition.h"

namespace engine {
class FieldReader;
class RectTransform;
}  // namespace engine

namespace game {

class UIPopupTransitionMove final : public UIPopupTransition {
public:
    engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    // Reads "target", "startPos", "endPos", "ease" and "durationRatio" (above 0).
    static void ReadFields(UIPopupTransitionMove& self, const engine::FieldReader& in);

private:
    engine::Ref<engine::RectTransform> _target;
    engine::Vec2 _startPos;
    engine::Vec2 _endPos;
    engine::Ease _ease = engine::Ease::OutBack;
    float _durationRatio = 1;
};

}  // namespace game
