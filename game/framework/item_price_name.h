#pragma once
// The prizes the play room hands out for tickets. Numbers are stored: never renumber.

namespace game {

enum class ItemPriceName : int {
    Ball = 0,
    OctopusToy = 1,
    CarToy = 2,
    WalkieTalkie = 3,
    Glasses = 4,
    YoYo = 5,
    Headphone = 6,
    ThorsHammer = 7,
    Gun = 8,
};

}  // namespace game
