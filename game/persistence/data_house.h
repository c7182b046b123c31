#pragma once
// The house garden: its seed bags and plant pots, written by the house when a room save is asked
// for.

#include "game/persistence/garden_records.h"

namespace game {

class DataHouse final : public GardenBlock<DataHouse> {};

extern template class VDataBlock<DataHouse>;

}  // namespace game
