/*
 * Hands its sound name to SoundManager on press, not on release; without a designer value the name
 * stays "Click".
 */
#include "game/audio/btn_sound.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/audio/sound_manager.h"

namespace game::VantleCommon {

void BtnSound::OnPointerDown(const engine::PointerEventData&) {
    SoundManager::Play(soundName);
}

REGISTER_COMPONENT(BtnSound, [](BtnSound& self, const engine::FieldReader& in) {
    in("soundName", self.soundName);
});

}  // namespace game::VantleCommon
