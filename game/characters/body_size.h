#pragma once
// How large a character's body is. The numbers are the `size` of the body-size costumes and are
// stored in save files: never renumber.

namespace game {

enum class BodySize : int {
    Small = 0,
    Medium = 1,
    Large = 2,
};

}  // namespace game
