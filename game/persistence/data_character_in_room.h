#pragma once
// The characters placed in each room, one list per room scene. The room controller picks the
// list by the active scene's name and rebuilds it when the room saves; the block reaches its
// file at the next pause or quit.

#include <vector>

#include "game/persistence/character_in_room_data.h"
#include "game/persistence/v_data_block.h"

namespace game {

class DataCharacterInRoom final : public VDataBlock<DataCharacterInRoom> {
public:
    using List = std::vector<CharacterInRoomData>;

    // Reached through instance(); each list is read and replaced in place.
    [[nodiscard]] List& dataCharHouses() noexcept { return _dataCharHouses; }
    [[nodiscard]] List& dataCharBedrooms() noexcept { return _dataCharBedrooms; }
    [[nodiscard]] List& dataCharClothesShops() noexcept { return _dataCharClothesShops; }
    [[nodiscard]] List& dataCharBabers() noexcept { return _dataCharBabers; }
    [[nodiscard]] List& dataCharClassrooms() noexcept { return _dataCharClassrooms; }
    [[nodiscard]] List& dataCharHotdogs() noexcept { return _dataCharHotdogs; }
    [[nodiscard]] List& dataCharIceCreams() noexcept { return _dataCharIceCreams; }
    [[nodiscard]] List& dataCharTechRoom() noexcept { return _dataCharTechRoom; }
    [[nodiscard]] List& dataCharMarket() noexcept { return _dataCharMarket; }
    [[nodiscard]] List& dataCharPlayRoom() noexcept { return _dataCharPlayRoom; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    List _dataCharHouses;
    List _dataCharBedrooms;
    List _dataCharClothesShops;
    List _dataCharBabers;
    List _dataCharClassrooms;
    List _dataCharHotdogs;
    List _dataCharIceCreams;
    List _dataCharTechRoom;
    List _dataCharMarket;
    List _dataCharPlayRoom;
};

template <class Self, class Visit>
void DataCharacterInRoom::Fields(Self& self, Visit& visit) {
    visit("_dataCharHouses", self._dataCharHouses);
    visit("_dataCharBedrooms", self._dataCharBedrooms);
    visit("_dataCharClothesShops", self._dataCharClothesShops);
    visit("_dataCharBabers", self._dataCharBabers);
    visit("_dataCharClassrooms", self._dataCharClassrooms);
    visit("_dataCharHotdogs", self._dataCharHotdogs);
    visit("_dataCharIceCreams", self._dataCharIceCreams);
    visit("_dataCharTechRoom", self._dataCharTechRoom);
    visit("_dataCharMarket", self._dataCharMarket);
    visit("_dataCharPlayRoom", self._dataCharPlayRoom);
}

extern template class VDataBlock<DataCharacterInRoom>;

}  // namespace game
