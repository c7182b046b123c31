/*
 * Reads and writes the gift counter and collection time on the one block instance, converting the
 * time between DateTime and stored ticks.
 */
#include "game/persistence/data_daily_reward.h"

namespace game {

template class VDataBlock<DataDailyReward>;

int DataDailyReward::Index() {
    return instance().index.value();
}
void DataDailyReward::SetIndex(int index) {
    instance().index.SetValue(index);
}
DateTime DataDailyReward::Time() {
    return DateTime::FromTicks(instance().time.value());
}
void DataDailyReward::SetTime(DateTime time) {
    instance().time.SetValue(time.ticks());
}

}  // namespace game
