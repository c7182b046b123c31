#pragma once
// The player's characters: one record per slot of the character selection screen, in slot order
// (a record without costumes is an empty "create new" slot), the characters kept on the
// selection bar, and the current slot that the dress-up screen edits.
//
// The first launch makes one character in the base outfit of the costume catalogue; every
// launch then tops the empty slots up to the remote number of free characters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/character_data.h"
#include "game/persistence/v_data_block.h"

namespace game {

class DataCharacter final : public VDataBlock<DataCharacter> {
public:
    using Records = std::vector<std::shared_ptr<CharacterData>>;

    [[nodiscard]] static Records& dataCharacterCustoms();
    [[nodiscard]] static Records& dataCharacterFreeStyles();
    [[nodiscard]] static int index();
    static void SetIndex(int index);
    // The number of slots.
    [[nodiscard]] static int count();

    // Appends an empty slot (id 0, Avatar, no costumes, no colours) and answers it.
    static std::shared_ptr<CharacterData> CreateNew();
    // The record of a slot (a negative index: the current slot); none outside the list.
    [[nodiscard]] static std::shared_ptr<CharacterData> Get(int index);
    // Replaces the record of an existing slot (a negative index: the current slot).
    static void Set(std::shared_ptr<CharacterData> data, int index);
    // Removes an existing slot (a negative index: the current slot); later slots move up. The
    // current slot index stays as it is.
    static void Remove(int index);

    // Where the first character's outfit comes from: the skin names of the costume catalogue's
    // base outfit. Unset, the first character starts with an empty costume list.
    static void SetBaseCostumeNames(std::function<std::vector<std::string>()> names);
    // How many empty slots the player is offered (the remote setting numberCustomCharFree).
    // Unset, one.
    static void SetNumberCustomCharFree(std::function<int()> number);

protected:
    void Init() override;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    // The list position of a slot argument, or -1 when there is no such slot.
    [[nodiscard]] int PositionOf(int index) const;

    static inline std::function<std::vector<std::string>()> s_baseCostumeNames;
    static inline std::function<int()> s_numberCustomCharFree;

    Records _dataCharacterCustoms;
    Records _dataCharacterFreeStyles;
    int _index = 0;
};

template <class Self, class Visit>
void DataCharacter::Fields(Self& self, Visit& visit) {
    visit("_dataCharacterCustoms", self._dataCharacterCustoms);
    visit("_dataCharacterFreeStyles", self._dataCharacterFreeStyles);
    visit("_index", self._index);
}

extern template class VDataBlock<DataCharacter>;

}  // namespace game
