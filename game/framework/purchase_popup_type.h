#pragma once
// The outcome popups of a prize purchase in the play room. Numbers are stored: never renumber.

namespace game {

enum class PurchasePopupType : int {
    Fail = 0,
    Success = 1,
};

}  // namespace game
