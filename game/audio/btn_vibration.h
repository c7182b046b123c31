#pragma once
// A short haptic pulse (while the common layer's vibration switch is on) when the pointer comes
// down on it.

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game::VantleCommon {

class BtnVibration final : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace game::VantleCommon
