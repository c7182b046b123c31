/*
 * Keeps the character slots usable across launches and gives static access to them. Init fills in
 * a first character, tops up the empty slots and picks the current slot; the static methods then
 * work on the one block instance. Get, Set and Remove all resolve their slot argument through
 * PositionOf, so they agree on what a negative or out-of-range index means.
 */
#include "game/persistence/data_character.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace game {

template class VDataBlock<DataCharacter>;

namespace {

// A null record is not an empty slot, and neither is one whose costume list exists but has no
// entries.
bool IsEmptySlot(const std::shared_ptr<CharacterData>& record) {
    return record && !record->costumes();
}

}  // namespace

void DataCharacter::Init() {
    VDataBlock::Init();
    if (_dataCharacterCustoms.empty()) {
        auto first = std::make_shared<CharacterData>();
        // Even an empty list marks the slot as filled, so the search for the current slot below
        // can find it.
        first->costumes() = s_baseCostumeNames ? s_baseCostumeNames() : std::vector<std::string>{};
        _dataCharacterCustoms.push_back(std::move(first));
    }
    // Topped up rather than appended: a launch adds slots only for those the player has filled.
    const int freeSlots = s_numberCustomCharFree ? s_numberCustomCharFree() : 1;
    // The count is taken once, before anything is appended. With 3 free slots and 1 empty record,
    // two are added; with 4 empty records, none is added or removed.
    for (auto empty =
             std::count_if(_dataCharacterCustoms.begin(), _dataCharacterCustoms.end(), IsEmptySlot);
         empty < freeSlots; ++empty)
        _dataCharacterCustoms.push_back(std::make_shared<CharacterData>());
    // Searches from the back, so the last slot with costumes becomes current: filled, filled,
    // empty gives _index 1. If no slot has costumes, _index keeps its value.
    for (int i = static_cast<int>(_dataCharacterCustoms.size()) - 1; i >= 0; --i) {
        const auto& record = _dataCharacterCustoms[static_cast<size_t>(i)];
        if (record && record->costumes()) {
            _index = i;
            break;
        }
    }
}

DataCharacter::Records& DataCharacter::dataCharacterCustoms() {
    return instance()._dataCharacterCustoms;
}
DataCharacter::Records& DataCharacter::dataCharacterFreeStyles() {
    return instance()._dataCharacterFreeStyles;
}
int DataCharacter::index() {
    return instance()._index;
}
void DataCharacter::SetIndex(int index) {
    instance()._index = index;
}
int DataCharacter::count() {
    return static_cast<int>(instance()._dataCharacterCustoms.size());
}

std::shared_ptr<CharacterData> DataCharacter::CreateNew() {
    Records& records = instance()._dataCharacterCustoms;
    records.push_back(std::make_shared<CharacterData>());
    return records.back();
}

// The current index is range-checked as well, since SetIndex stores any number. With 3 slots and
// _index 2, -1 gives 2 and 3 gives -1.
int DataCharacter::PositionOf(int index) const {
    const int position = index < 0 ? _index : index;
    return position >= 0 && position < static_cast<int>(_dataCharacterCustoms.size()) ? position
                                                                                      : -1;
}

std::shared_ptr<CharacterData> DataCharacter::Get(int index) {
    const DataCharacter& block = instance();
    const int position = block.PositionOf(index);
    return position < 0 ? nullptr : block._dataCharacterCustoms[static_cast<size_t>(position)];
}

void DataCharacter::Set(std::shared_ptr<CharacterData> data, int index) {
    DataCharacter& block = instance();
    const int position = block.PositionOf(index);
    assert(position >= 0 && "DataCharacter::Set needs an existing slot");
    // Where asserts are compiled out, a missing slot leaves the list unchanged.
    if (position >= 0) block._dataCharacterCustoms[static_cast<size_t>(position)] = std::move(data);
}

void DataCharacter::Remove(int index) {
    DataCharacter& block = instance();
    const int position = block.PositionOf(index);
    assert(position >= 0 && "DataCharacter::Remove needs an existing slot");
    if (position >= 0)
        block._dataCharacterCustoms.erase(block._dataCharacterCustoms.begin() + position);
}

// Init calls this function only when the list is empty, so it must be set before then to matter.
void DataCharacter::SetBaseCostumeNames(std::function<std::vector<std::string>()> names) {
    s_baseCostumeNames = std::move(names);
}

void DataCharacter::SetNumberCustomCharFree(std::function<int()> number) {
    s_numberCustomCharFree = std::move(number);
}

}  // namespace game
