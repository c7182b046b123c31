#pragma once
// The kind of a character: Avatar is one the player creates and dresses, every other kind a
// character of a location with a fixed outfit. The numbers are stored in save files: never
// renumber.

namespace game {

enum class SkinType : int {
    Avatar = 0,
    Mother = 1,
    Father = 2,
    ClothesStaff = 3,
    Baber1 = 4,
    Baber2 = 5,
    Baber3 = 6,
    Guest1 = 7,
    Guest2 = 8,
    Teacher = 9,
    Student1 = 10,
    Student2 = 11,
    Cream1 = 12,
    Cream2 = 13,
    Cream3 = 14,
    Hotdog1 = 15,
    Hotdog2 = 16,
    Hotdog3 = 17,
    Tech1 = 18,
    Tech2 = 19,
    Tech3 = 20,
    Market1 = 21,
    Market2 = 22,
    Market3 = 23,
    Market4 = 24,
    Market5 = 25,
};

}  // namespace game
