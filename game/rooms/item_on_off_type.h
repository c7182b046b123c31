#pragma once
// Which sounds a switchable item makes. The numbers are designer data: never renumber.

namespace game {

enum class ItemOnOffType : int {
    None = 0,
    Curtain = 1,
    Door = 2,
    Fridge = 3,
    Lamp = 4,
    Sink = 5,
    Shower = 6,
    Radio = 7,
};

}  // namespace game
