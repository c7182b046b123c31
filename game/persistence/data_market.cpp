/*
 * Provides the garden block's instantiation that the header declares extern.
 */
#include "game/persistence/data_market.h"

namespace game {

template class VDataBlock<DataMarket>;

}  // namespace game
