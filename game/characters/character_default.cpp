/*
 * Loads a default character's fields and derives its body size from its outfit.
 */
#include "game/characters/character_default.h"

#include "engine/scene/field_reader.h"
#include "game/characters/costume.h"

namespace game {

int CharacterDefault::bodySize() const {
    int size = static_cast<int>(BodySize::Medium);
    // The loop runs to the end, so sizes 0 and then 2 give 2; entries without a costume are passed
    // over.
    for (const CostumeConfig& config : costumeConfigs)
        if (const Costume* costume = config.costume.get();
            costume && costume->type() == CostumeType::BodySize)
            size = costume->size();
    return size;
}

void ReadFields(const engine::FieldReader& in, CharacterDefault& character) {
    in("id", character.id);
    in("costumeConfigs", character.costumeConfigs);
}

}  // namespace game
