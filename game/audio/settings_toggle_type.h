#pragma once
// Which setting a settings toggle switches. The numbers are designer data: never renumber.

namespace game {

enum class SettingsToggleType : int {
    Sound = 0,
    Music = 1,
    Vibration = 2,
};

}  // namespace game
