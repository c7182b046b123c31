#pragma once
// A designer-made character of the selection bar: its id (non-zero, unique among default
// characters and apart from room character ids) and its outfit with colours.
//
//   {"id": 101, "costumeConfigs": [{"costume": "@Costumes/costume_size_small/Costume"}, ...]}

#include <vector>

#include "game/characters/body_size.h"
#include "game/characters/costume_config.h"

namespace engine {
class FieldReader;
}

namespace game {

struct CharacterDefault {
    int id = 0;
    std::vector<CostumeConfig> costumeConfigs;

    // The size of its last BodySize costume; Medium when it has none.
    [[nodiscard]] int bodySize() const;
};

void ReadFields(const engine::FieldReader& in, CharacterDefault& character);

}  // namespace game
