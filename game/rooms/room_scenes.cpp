/*
 * Looks up a scene name in a fixed table whose rows tie a room to its character list, camera
 * record, music and logging choice. The rows hold pointers to members and functions, so callers
 * reach the live data through them.
 */
#include "game/rooms/room_scenes.h"

#include "game/persistence/data_room.h"

namespace game {

const RoomScene* RoomScene::Find(std::string_view sceneName) {
    using D = DataCharacterInRoom;
    using S = FactorySound;
    // Static storage keeps the returned pointers valid after the call, so callers need not copy a
    // row.
    static const RoomScene kRooms[] = {
        {"House", &D::dataCharHouses, &DataRoom::posCameraHouse, &S::houseBGM, false},
        {"Bedroom", &D::dataCharBedrooms, &DataRoom::posCameraBedroom, &S::houseBGM, true},
        {"ClothesShop", &D::dataCharClothesShops, &DataRoom::posCameraClothesShop,
         &S::clothesShopBGM, true},
        {"BaberShop", &D::dataCharBabers, &DataRoom::posCameraBaber, &S::baberBGM, true},
        {"Classroom", &D::dataCharClassrooms, &DataRoom::posCameraClassroom, &S::classRoomBGM,
         true},
        {"Hotdog", &D::dataCharHotdogs, &DataRoom::posCameraHotdog, &S::hotDogBGM, true},
        {"IceCreamShop", &D::dataCharIceCreams, &DataRoom::posCameraIceCream, &S::iceCreamBGM,
         true},
        {"TechRoom", &D::dataCharTechRoom, &DataRoom::posCameraTechRoom, &S::iceCreamBGM, true},
        {"Market", &D::dataCharMarket, &DataRoom::posCameraMarket, &S::iceCreamBGM, true},
        {"PlayRoom", &D::dataCharPlayRoom, &DataRoom::posCameraPlayRoom, &S::iceCreamBGM, true},
    };
    // Names are unique, so the first match is the only one.
    for (const RoomScene& room : kRooms)
        if (room.name == sceneName) return &room;
    return nullptr;
}

}  // namespace game
