#pragma once
// The kind of a room item, tested by the room controller and the drop. The numbers are designer
// data and are stored with rooms: never renumber.

namespace game {

enum class ItemType : int {
    None = 0,
    Character = 1,
    Bin = 2,
    Clothes = 3,
    Flow = 4,
    HotdogMachine = 5,
    Animal = 6,
    Piece = 7,
    BtnCake = 8,
    BtnMaker = 9,
    TrayFruitMaker = 10,
    CreamCone = 11,
    CreamDrop = 12,
    StackTray = 13,
    Topping = 14,
    Umbrella = 15,
    Rubic = 16,
    Toy_4 = 17,
    Stair = 18,
    ButtonElevator = 19,
    Elevator = 20,
    MachineFruitPack = 21,
    Grill = 22,
    Griller = 23,
    PriceInPiano = 24,
    Yoyo = 25,
    ThorHammer = 26,
};

// Characters and pets: the drop seats, beds and animates them instead of hopping them.
[[nodiscard]] constexpr bool IsCharacterOrPet(ItemType type) {
    return type == ItemType::Character || type == ItemType::Animal;
}

}  // namespace game
