/*
 * Reads one outfit piece, its costume reference and colour, from a designer's nested object.
 */
#include "game/characters/costume_config.h"

#include "engine/scene/field_reader.h"
#include "game/characters/costume.h"

namespace game {

void ReadFields(const engine::FieldReader& in, CostumeConfig& config) {
    in("costume", config.costume);
    in("color", config.color);
}

}  // namespace game
