#pragma once
// A saved character's costume list (skin names) turned back into a worn outfit. Each name is
// looked up in the dress-up catalogue (GetCostumeDict) or in the full list (GetCostumeDictFull,
// what every screen and room dresses saved characters with), then among the barber's
// hairstyles, filed under Hair. A name found nowhere is left out with a log line, so it never
// takes the place of what the list does hold.

#include <optional>

#include "game/characters/outfit.h"

namespace game {

class CharacterData;

// None when the record has no costume list or an empty one.
[[nodiscard]] std::optional<Outfit> GetCostumeDict(const CharacterData& record);
[[nodiscard]] std::optional<Outfit> GetCostumeDictFull(const CharacterData& record);

}  // namespace game
