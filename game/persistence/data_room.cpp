/*
 * Exposes the single room block's fields through static accessors that return references, so a
 * change made through one lands in the block itself. Visit counts take another path: their two
 * methods work on the object they are called on, and both turn the scene name into a pointer to
 * member through one table. A name the table lacks is ignored when counting and reads as zero.
 */
#include "game/persistence/data_room.h"

namespace game {

template class VDataBlock<DataRoom>;

std::map<std::string, ItemData>& DataRoom::datas() {
    return instance()._datas;
}
VValue<bool>& DataRoom::isSaved() {
    return instance()._isSaved;
}
VValue<engine::Vec3>& DataRoom::posCameraHouse() {
    return instance()._posCameraHouse;
}
VValue<engine::Vec3>& DataRoom::posCameraBedroom() {
    return instance()._posCameraBedroom;
}
VValue<engine::Vec3>& DataRoom::posCameraClothesShop() {
    return instance()._posCameraClothesShop;
}
VValue<engine::Vec3>& DataRoom::posCameraBaber() {
    return instance()._posCameraBaber;
}
VValue<engine::Vec3>& DataRoom::posCameraClassroom() {
    return instance()._posCameraClassroom;
}
VValue<engine::Vec3>& DataRoom::posCameraHotdog() {
    return instance()._posCameraHotdog;
}
VValue<engine::Vec3>& DataRoom::posCameraIceCream() {
    return instance()._posCameraIceCream;
}
VValue<engine::Vec3>& DataRoom::posCameraTechRoom() {
    return instance()._posCameraTechRoom;
}
VValue<engine::Vec3>& DataRoom::posCameraMarket() {
    return instance()._posCameraMarket;
}
VValue<engine::Vec3>& DataRoom::posCameraPlayRoom() {
    return instance()._posCameraPlayRoom;
}
VValue<std::string>& DataRoom::roomCurrentHouse() {
    return instance()._roomCurrentHouse;
}
VValue<std::string>& DataRoom::roomCurrentMall() {
    return instance()._roomCurrentMall;
}
VValue<int>& DataRoom::idScreenTV() {
    return instance()._idScreenTV;
}
VValue<std::vector<BoardData>>& DataRoom::boardDatas() {
    return instance()._boardDatas;
}
std::map<std::string, BaBerData>& DataRoom::baberDatas() {
    return instance()._baberDatas;
}

ItemData& DataRoom::Get(const std::string& key) {
    // The reference stays valid while other keys are added, since a std::map does not move its
    // entries; erasing this key ends it.
    return instance()._datas[key];
}

BaBerData& DataRoom::GetBaberData(const std::string& key) {
    return instance()._baberDatas[key];
}

// Answers a pointer to member rather than a reference, so it needs no object and serves both the
// const reader and the counting method.
VValue<int> DataRoom::*DataRoom::CounterOf(std::string_view sceneName) {
    struct RoomCounter {
        std::string_view scene;
        VValue<int> DataRoom::*counter;
    };
    // The scene spelling on the left is what callers must pass, and it can differ from the
    // field's: "Hotdog" selects _numOpenHotDog, while "HotDog" would find nothing.
    static constexpr RoomCounter kCounters[] = {
        {"House", &DataRoom::_numOpenHouse},
        {"Bedroom", &DataRoom::_numOpenBedroom},
        {"ClothesShop", &DataRoom::_numOpenClothesShop},
        {"BaberShop", &DataRoom::_numOpenBaberShop},
        {"Classroom", &DataRoom::_numOpenClassRoom},
        {"Hotdog", &DataRoom::_numOpenHotDog},
        {"IceCreamShop", &DataRoom::_numOpenIceCream},
        {"TechRoom", &DataRoom::_numOpenTechRoom},
        {"Market", &DataRoom::_numOpenMarket},
        {"PlayRoom", &DataRoom::_numOpenPlayRoom},
    };
    for (const RoomCounter& room : kCounters)
        if (room.scene == sceneName) return room.counter;
    return nullptr;
}

void DataRoom::SetNumOpenRoom(std::string_view sceneName) {
    if (const auto counter = CounterOf(sceneName))
        (this->*counter).SetValue((this->*counter).value() + 1);
}

int DataRoom::GetNumOpenRoom(std::string_view sceneName) const {
    const auto counter = CounterOf(sceneName);
    return counter ? (this->*counter).value() : 0;
}

}  // namespace game
