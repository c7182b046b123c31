#pragma once
// The room block: every room item's record by save key, each room's camera position and visit
// counter, the global "a room was saved" flag, the houses' last rooms, the television channel,
// the drawing board and the barber chairs.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/room_records.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_value.h"

namespace game {

class DataRoom final : public VDataBlock<DataRoom> {
public:
    // Where a room's camera starts before the room was ever saved.
    static constexpr engine::Vec3 kCameraStart{0, 0, -1000};

    [[nodiscard]] static std::map<std::string, ItemData>& datas();
    // True from the first room save on; until then every room starts from its designer layout.
    [[nodiscard]] static VValue<bool>& isSaved();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraHouse();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraBedroom();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraClothesShop();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraBaber();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraClassroom();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraHotdog();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraIceCream();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraTechRoom();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraMarket();
    [[nodiscard]] static VValue<engine::Vec3>& posCameraPlayRoom();
    // The scene the map's house entry opens, and its mall entry.
    [[nodiscard]] static VValue<std::string>& roomCurrentHouse();
    [[nodiscard]] static VValue<std::string>& roomCurrentMall();
    // The channel every television shows.
    [[nodiscard]] static VValue<int>& idScreenTV();
    [[nodiscard]] static VValue<std::vector<BoardData>>& boardDatas();
    [[nodiscard]] static std::map<std::string, BaBerData>& baberDatas();

    // The record of a save key; asking for a key without one stores an empty record for it.
    static ItemData& Get(const std::string& key);
    // The chair of a key; asking for a key without one stores a chair with no one seated.
    static BaBerData& GetBaberData(const std::string& key);

    // Counts one more visit of a room scene ("House", "Bedroom", "ClothesShop", "BaberShop",
    // "Classroom", "Hotdog", "IceCreamShop", "TechRoom", "Market", "PlayRoom"; exact case);
    // any other name changes nothing.
    void SetNumOpenRoom(std::string_view sceneName);
    // The visits of a room scene; 0 for any other name.
    [[nodiscard]] int GetNumOpenRoom(std::string_view sceneName) const;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    // The visit counter of a room scene, or nullptr for any other name.
    [[nodiscard]] static VValue<int> DataRoom::*CounterOf(std::string_view sceneName);

    std::map<std::string, ItemData> _datas;
    VValue<bool> _isSaved{false};
    VValue<engine::Vec3> _posCameraHouse{kCameraStart};
    VValue<engine::Vec3> _posCameraBedroom{kCameraStart};
    VValue<engine::Vec3> _posCameraClothesShop{kCameraStart};
    VValue<engine::Vec3> _posCameraBaber{kCameraStart};
    VValue<engine::Vec3> _posCameraClassroom{kCameraStart};
    VValue<engine::Vec3> _posCameraHotdog{kCameraStart};
    VValue<engine::Vec3> _posCameraIceCream{kCameraStart};
    VValue<engine::Vec3> _posCameraTechRoom{kCameraStart};
    VValue<engine::Vec3> _posCameraMarket{kCameraStart};
    VValue<engine::Vec3> _posCameraPlayRoom{kCameraStart};
    VValue<std::string> _roomCurrentHouse{"House"};
    VValue<std::string> _roomCurrentMall{"Market"};
    VValue<int> _idScreenTV{0};
    VValue<int> _numOpenHouse{0};
    VValue<int> _numOpenBedroom{0};
    VValue<int> _numOpenClothesShop{0};
    VValue<int> _numOpenBaberShop{0};
    VValue<int> _numOpenClassRoom{0};
    VValue<int> _numOpenHotDog{0};
    VValue<int> _numOpenIceCream{0};
    VValue<int> _numOpenTechRoom{0};
    VValue<int> _numOpenMarket{0};
    VValue<int> _numOpenPlayRoom{0};
    VValue<std::vector<BoardData>> _boardDatas;
    std::map<std::string, BaBerData> _baberDatas;
};

template <class Self, class Visit>
void DataRoom::Fields(Self& self, Visit& visit) {
    visit("_datas", self._datas);
    visit("_isSaved", self._isSaved);
    visit("_posCameraHouse", self._posCameraHouse);
    visit("_posCameraBedroom", self._posCameraBedroom);
    visit("_posCameraClothesShop", self._posCameraClothesShop);
    visit("_posCameraBaber", self._posCameraBaber);
    visit("_posCameraClassroom", self._posCameraClassroom);
    visit("_posCameraHotdog", self._posCameraHotdog);
    visit("_posCameraIceCream", self._posCameraIceCream);
    visit("_posCameraTechRoom", self._posCameraTechRoom);
    visit("_posCameraMarket", self._posCameraMarket);
    visit("_posCameraPlayRoom", self._posCameraPlayRoom);
    visit("_roomCurrentHouse", self._roomCurrentHouse);
    visit("_roomCurrentMall", self._roomCurrentMall);
    visit("_idScreenTV", self._idScreenTV);
    visit("_numOpenHouse", self._numOpenHouse);
    visit("_numOpenBedroom", self._numOpenBedroom);
    visit("_numOpenClothesShop", self._numOpenClothesShop);
    visit("_numOpenBaberShop", self._numOpenBaberShop);
    visit("_numOpenClassRoom", self._numOpenClassRoom);
    visit("_numOpenHotDog", self._numOpenHotDog);
    visit("_numOpenIceCream", self._numOpenIceCream);
    visit("_numOpenTechRoom", self._numOpenTechRoom);
    visit("_numOpenMarket", self._numOpenMarket);
    visit("_numOpenPlayRoom", self._numOpenPlayRoom);
    visit("_boardDatas", self._boardDatas);
    visit("_baberDatas", self._baberDatas);
}

extern template class VDataBlock<DataRoom>;

}  // namespace game
