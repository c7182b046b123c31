#pragma once
// Plays a named sound of the common layer's SoundManager when the pointer comes down on it.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace game::VantleCommon {

class BtnSound final : public engine::Component, public engine::PointerDownHandler {
public:
    // Designer field.
    std::string soundName = "Click";

    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace game::VantleCommon
