#pragma once
// The records of the characters waiting on the selection bar: a character that leaves a room
// without arriving in another one is kept there, with its identity, so it is never lost and a
// default character is never offered twice.

#include <memory>

#include "game/persistence/character_data.h"

namespace game {

class SelectionBarRecords {
public:
    // Stamps the record with the character's id and kind and adds it to the free-style
    // characters, unless it is already one of the player's or a free-style record.
    static void Keep(const std::shared_ptr<CharacterData>& data, int id, SkinType skinType);
};

}  // namespace game
