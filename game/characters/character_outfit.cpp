#include "game/characters/character_outfit.h"

#include "engine/core/log.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/persistence/character_data.h"

namespace game {

namespace {

using Lookup = Costume* (*)(std::string_view);

std::optional<Outfit> OutfitOf(const CharacterData& record, Lookup lookup) {
    const CharacterData::Costumes& names = record.costumes();
    if (!names || names->empty()) return std::nullopt;
    Outfit outfit;
    for (const std::string& name : *names) {
        if (name.empty()) continue;
        if (Costume* costume = lookup(name)) {
            outfit.Put(*costume);
        } else if (Costume* hair = CostumeManager::GetHairCostume(name)) {
            outfit.Set(CostumeType::Hair, hair);
        } else {
            // Filed as nothing it would take off what another name put on (the hair, say), and
            // the next save would lose that for good.
            engine::Log::Warning("character outfit: no costume '" + name +
                                 "' in the catalogue, left out");
        }
    }
    return outfit;
}

}  // namespace

std::optional<Outfit> GetCostumeDict(const CharacterData& record) {
    return OutfitOf(record, &CostumeManager::GetCostume);
}

std::optional<Outfit> GetCostumeDictFull(const CharacterData& record) {
    return OutfitOf(record, &CostumeManager::GetCostumeFull);
}

}  // namespace game
