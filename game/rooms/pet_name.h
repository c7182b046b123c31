#pragma once
// Which voice a pet plays when a finger presses it. The numbers are designer data: never
// renumber.

namespace game {

enum class PetName : int {
    Pet1 = 0,
    Pet2 = 1,
    Pet3 = 2,
    Pet4 = 3,
};

}  // namespace game
