/*
 * Plays a list of sounds in turn at the character's position, wrapping the running index at each
 * use so that a newly set, shorter list stays in range.
 */
#include "game/characters/character_sfx.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/audio/audio_manager.h"

namespace game {

void CharacterSFX::PlayInteract() {
    if (_interacts.empty()) return;
    AudioManager::Play(_interacts[_index % _interacts.size()], transform().position(), false);
    ++_index;
}

void ReadCharacterSFXFields(CharacterSFX& self, const engine::FieldReader& in) {
    in("interacts", self._interacts);
}

REGISTER_COMPONENT(CharacterSFX, &ReadCharacterSFXFields);

}  // namespace game
