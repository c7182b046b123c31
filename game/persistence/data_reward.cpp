/*
 * Holds the explicit instantiation of the block base that the header declares extern.
 */
#include "game/persistence/data_reward.h"

namespace game {

template class VDataBlock<DataReward>;

}  // namespace game
