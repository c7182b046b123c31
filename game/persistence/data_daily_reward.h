#pragma once
// The daily gift: how many gifts were collected, and when the last one was.

#include <cstdint>

#include "game/persistence/date_time.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_value.h"

namespace game {

class DataDailyReward final : public VDataBlock<DataDailyReward> {
public:
    [[nodiscard]] static int Index();
    static void SetIndex(int index);
    // The moment of the last collection; tick 0 before the first.
    [[nodiscard]] static DateTime Time();
    static void SetTime(DateTime time);

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    VValue<int> index{0};
    VValue<int64_t> time{0};  // the date-time's ticks
};

template <class Self, class Visit>
void DataDailyReward::Fields(Self& self, Visit& visit) {
    visit("index", self.index);
    visit("time", self.time);
}

extern template class VDataBlock<DataDailyReward>;

}  // namespace game
