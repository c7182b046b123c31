#pragma once
// The slot group a costume occupies; a character wears at most one costume per type. The numbers
// (with their gaps) are stored in save files: never renumber.

namespace game {

enum class CostumeType : int {
    Unset = 0,
    BodySize = 1,
    Skin = 2,
    Hair = 11,
    Eye = 21,
    Eyebrow = 22,
    Mouth = 23,
    FaceDecor = 24,
    Shirt = 31,
    Coat = 32,
    Pant = 33,
    Shoes = 41,
    Glasses = 51,
    Bag = 61,
    Dress = 71,
    Hat = 81,
    Tie = 91,
    Cloak = 101,
    Mask = 111,
    Wing = 121,
};

}  // namespace game
