/*
 * Fills a costume from its designer fields and answers questions about its locks from the save
 * record. The fields stay with the component, while the reward, colour-change and unlock flags are
 * fetched through data() by skin name at each call, so changing the skin also changes which record
 * answers.
 */
#include "game/characters/costume.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/enum_names.h"
#include "game/characters/costume_names.h"
#include "game/persistence/unlock_blocks.h"

namespace game {

struct CostumeFields {
    static void Read(Costume& self, const engine::FieldReader& in) {
        in("skin", self._skin);
        in("costumeType", self._type);
        in("color", self._color);
        in("size", self._size);
        in("isDefault", self._isDefault);
        in("icon", self._icon);
        in("sprFolded", self._sprFolded);
        in("lists", self._lists);
    }
};

// These spellings are the words a designer may write in the "lists" field.
REGISTER_ENUM(CatalogueList, {"Costumes", CatalogueList::Costumes},
              {"CostumeFulls", CatalogueList::CostumeFulls},
              {"BaseCostumes", CatalogueList::BaseCostumes},
              {"RandomCostumes", CatalogueList::RandomCostumes},
              {"HairCostumes", CatalogueList::HairCostumes});
REGISTER_COMPONENT(Costume, &CostumeFields::Read);

// Looked up each time rather than kept: the record belongs to the save block, which may load
// its file again.
CostumeData& Costume::data() const {
    return DataCostume::Get(_skin);
}

bool Costume::isReward() const {
    return data().isReward;
}

bool Costume::isChangeColor() const {
    return data().isChangeColor;
}

bool Costume::isUnlocked() const {
    const CostumeData& record = data();
    // A costume that is no reward is open even while its isUnlocked flag is false; the flag counts
    // for rewards alone.
    return !record.isReward || record.isUnlocked;
}

std::string Costume::shortId() const {
    return CostumeShortId(node().name());
}

bool CostumeExtensions::IsValid(const Costume* costume) {
    return costume && !costume->skin().empty();
}

}  // namespace game
