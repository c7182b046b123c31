/*
 * Holds the explicit instantiation that matches the header's extern template declaration.
 */
#include "game/persistence/data_character_in_room.h"

namespace game {

template class VDataBlock<DataCharacterInRoom>;

}  // namespace game
