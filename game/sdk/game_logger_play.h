#pragma once
// How a play went, for the play log line (VantleSdk::LogPlay). The name is the log value
// ("PLAY").

#include <string_view>

namespace game {

enum class GameLoggerLevelPlayState { PLAY = 0, WIN = 1, LOSE = 2 };

[[nodiscard]] std::string_view Name(GameLoggerLevelPlayState state);

}  // namespace game
