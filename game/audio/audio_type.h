#pragma once
// Which global volume a configured sound follows. The numbers are designer data: never renumber.

namespace game {

enum class AudioType : int {
    Sound = 0,
    Music = 1,
};

}  // namespace game
