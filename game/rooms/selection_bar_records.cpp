/*
 * Files the record of a character among the free-style ones, at most once.
 */
#include "game/rooms/selection_bar_records.h"

#include <algorithm>

#include "game/persistence/data_character.h"

namespace game {

void SelectionBarRecords::Keep(const std::shared_ptr<CharacterData>& data, int id,
                               SkinType skinType) {
    if (!data) return;
    data->SetId(id);
    data->SetSkinType(skinType);
    const DataCharacter::Records& customs = DataCharacter::dataCharacterCustoms();
    DataCharacter::Records& freeStyles = DataCharacter::dataCharacterFreeStyles();
    // The search compares pointers, so an equal copy held by another pointer would count as a new
    // record.
    if (std::ranges::find(customs, data) != customs.end()) return;
    if (std::ranges::find(freeStyles, data) != freeStyles.end()) return;
    freeStyles.push_back(data);
}

}  // namespace game
