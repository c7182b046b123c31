/*
 * Asks SoundManager for a vibration on press; it registers without a field reader, having no
 * designer fields.
 */
#include "game/audio/btn_vibration.h"

#include "engine/scene/component_registry.h"
#include "game/audio/sound_manager.h"

namespace game::VantleCommon {

void BtnVibration::OnPointerDown(const engine::PointerEventData&) {
    SoundManager::Vibrate();
}

REGISTER_COMPONENT(BtnVibration);

}  // namespace game::VantleCommon
