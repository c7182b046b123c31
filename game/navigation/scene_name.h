#pragma once
// The rooms the guest popup offers, as its designer map keys them:
//
//   "btnSceneObjects": {"House": "@Rooms/House/ClickRoomBtn", "Mall": "@Rooms/Mall/ClickRoomBtn"}

namespace game {

enum class SceneName : int {
    House = 0,
    ClothesShop = 1,
    BaberShop = 2,
    Classroom = 3,
    Hotdog = 4,
    IceCreamShop = 5,
    Mall = 6,
};

}  // namespace game
