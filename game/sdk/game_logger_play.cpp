/*
 * Maps a play state to its log word; a value outside the enumerators comes back as "PLAY".
 */
#include "game/sdk/game_logger_play.h"

namespace game {

std::string_view Name(GameLoggerLevelPlayState state) {
    switch (state) {
        case GameLoggerLevelPlayState::PLAY:
            return "PLAY";
        case GameLoggerLevelPlayState::WIN:
            return "WIN";
        case GameLoggerLevelPlayState::LOSE:
            return "LOSE";
    }
    return "PLAY";
}

}  // namespace game
