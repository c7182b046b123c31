#pragma once
// A block with no fields; nothing asks for it, so it never has a file.

#include "game/persistence/v_data_block.h"

namespace game {

class DataReward final : public VDataBlock<DataReward> {
private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self&, Visit&) {}
};

extern template class VDataBlock<DataReward>;

}  // namespace game
