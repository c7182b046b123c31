/*
 * Compiles VDataBlock's members once for the unlock blocks, matching the extern template
 * declarations in the header.
 */
#include "game/persistence/unlock_blocks.h"

namespace game {

template class VDataBlock<DataCostume>;
template class VDataBlock<DataEmoji>;
template class VDataBlock<DataBaber>;
template class VDataBlock<DataBedrooom>;
template class VDataBlock<DataClothesShop>;
template class VDataBlock<DataItemAds>;

}  // namespace game
