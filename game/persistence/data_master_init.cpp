/*
 * Gives static access to the game-wide save values, all held by the one block instance. Init first
 * runs the base step, then resets what must not outlast a run and repairs an unset time of day.
 * Some values sit in VValue wrappers and go through value and SetValue, while others are plain
 * members.
 */
#include "game/persistence/data_master_init.h"

#include <utility>

namespace game {

template class VDataBlock<DataMasterInit>;

void DataMasterInit::Init() {
    VDataBlock::Init();
    _loadGameDone.SetValue(false);
    // Only None is replaced; a stored Night stays Night.
    if (_timeOfDay == TimeOfDay::None) _timeOfDay = TimeOfDay::Day;
}

bool DataMasterInit::loadGameDone() {
    return instance()._loadGameDone.value();
}
void DataMasterInit::SetLoadGameDone(bool done) {
    instance()._loadGameDone.SetValue(done);
}

int DataMasterInit::RatingCount() {
    return instance()._ratingCount.value();
}
void DataMasterInit::SetRatingCount(int count) {
    instance()._ratingCount.SetValue(count);
}

TimeOfDay DataMasterInit::TimeDay() {
    return instance()._timeOfDay;
}
void DataMasterInit::SetTimeDay(TimeOfDay time) {
    instance()._timeOfDay = time;
}

bool DataMasterInit::IsTodayRewardClaimed() {
    return instance()._isTodayRewardClaimed.value();
}
void DataMasterInit::SetIsTodayRewardClaimed(bool claimed) {
    instance()._isTodayRewardClaimed.SetValue(claimed);
}

bool DataMasterInit::IsFirstTimeOpenApp() {
    return instance()._isFirstTimeOpenApp.value();
}
void DataMasterInit::SetIsFirstTimeOpenApp(bool first) {
    instance()._isFirstTimeOpenApp.SetValue(first);
}

std::string DataMasterInit::VersionApp() {
    return instance()._versionApp.value();
}
void DataMasterInit::SetVersionApp(std::string version) {
    instance()._versionApp.SetValue(std::move(version));
}

DateTime DataMasterInit::LastTimeClaimReward() {
    return instance()._lastTimeClaimReward;
}
void DataMasterInit::SetLastTimeClaimReward(DateTime time) {
    instance()._lastTimeClaimReward = time;
}

bool DataMasterInit::GetPlace(MapType type) {
    // The map's operator[] inserts false for a missing key, so this getter can change the block:
    // asking for House on an empty map leaves one entry, House as false.
    return instance()._newPlace[type];
}
void DataMasterInit::SetPlace(MapType type) {
    instance()._newPlace[type] = true;
}

}  // namespace game
