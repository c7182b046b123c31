#pragma once
// The market garden: its seed bags and plant pots, written by the market's save.

#include "game/persistence/garden_records.h"

namespace game {

class DataMarket final : public GardenBlock<DataMarket> {};

extern template class VDataBlock<DataMarket>;

}  // namespace game
