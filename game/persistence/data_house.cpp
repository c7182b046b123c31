/*
 * Provides the garden block's instantiation that the header declares extern.
 */
#include "game/persistence/data_house.h"

namespace game {

template class VDataBlock<DataHouse>;

}  // namespace game
