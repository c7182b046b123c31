#pragma once
// The vertical costume tabs of the dress-up screen that may wait behind an advertisement. Their
// member names key the tab locks of the costume save record: never rename.

namespace game {

enum class AdsTab : int {
    None = 0,
    Glass = 1,
    Hat = 2,
    Tie = 3,
    Bag = 4,
    Wing = 5,
};

}  // namespace game
