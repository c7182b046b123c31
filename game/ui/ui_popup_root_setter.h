#pragma once
// Marks its node as the place popups open under (UIPopupHelper), for a scene that wants them on
// a particular canvas.

#include "engine/core/component.h"

namespace game {

class UIPopupRootSetter final : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
