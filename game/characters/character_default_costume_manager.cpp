/*
 * Loads the default characters from scene data, through a friend struct that can reach the private
 * list.
 */
#include "game/characters/character_default_costume_manager.h"

#include "engine/scene/component_registry.h"

namespace game {

struct CharacterDefaultCostumeManagerFields {
    static void Read(CharacterDefaultCostumeManager& self, const engine::FieldReader& in) {
        in("characterDefaults", self._characterDefaults);
    }
};

REGISTER_COMPONENT(CharacterDefaultCostumeManager, &CharacterDefaultCostumeManagerFields::Read);

}  // namespace game
