#pragma once
// Grows a popup in: a node (the popup's root unless "target" is set) from startScale to its full
// size, x and y.
//
//   {"type": "UIPopupTransitionScale", "target": "@Panel", "startScale": 0.3, "ease": "OutBack"}

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "game/ui/ui_popup_transition.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class UIPopupTransitionScale final : public UIPopupTransition {
public:
    engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    // Reads "target", "startScale", "ease" and "scaleDurationRatio" (above 0).
    static void ReadFields(UIPopupTransitionScale& self, const engine::FieldReader& in);

private:
    engine::Ref<engine::Node> _target;
    float _startScale = 0.3f;
    engine::Ease _ease = engine::Ease::OutBack;
    float _scaleDurationRatio = 1;
};

}  // namespace game
