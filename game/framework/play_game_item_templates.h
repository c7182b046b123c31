#pragma once
// The play-room items FactoryPlayGame makes from templates. Numbers are stored: never renumber.

namespace game {

enum class PlayGameItemTemplates : int {
    Coin = 0,
    Ticket = 1,
};

}  // namespace game
