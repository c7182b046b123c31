#pragma once
// The global save block: whether Play was pressed since launch, the rating counter, the city's
// time of day, the places entered and the play room's last free spin.

#include <map>
#include <string>

#include "game/persistence/date_time.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_value.h"

namespace game {

// The places of the city map. Stored as numbers: never renumber.
enum class MapType : int {
    None = 0,
    House = 1,
    Barber = 2,
    ClothesShop = 3,
    Classroom = 4,
    Hotdog = 5,
    IceCream = 6,
    Mall = 7,
    PlayRoom = 8,
};

// Day or night on the city map. Stored as numbers: never renumber.
enum class TimeOfDay : int {
    None = 0,
    Day = 1,
    Night = 2,
};

class DataMasterInit final : public VDataBlock<DataMasterInit> {
public:
    // The player has pressed Play since launch; false again at every load.
    [[nodiscard]] static bool loadGameDone();
    static void SetLoadGameDone(bool done);
    // How often the rating popup was closed; 10 once the player chose to rate.
    [[nodiscard]] static int RatingCount();
    static void SetRatingCount(int count);
    [[nodiscard]] static TimeOfDay TimeDay();
    static void SetTimeDay(TimeOfDay time);
    [[nodiscard]] static bool IsTodayRewardClaimed();
    static void SetIsTodayRewardClaimed(bool claimed);
    [[nodiscard]] static bool IsFirstTimeOpenApp();
    static void SetIsFirstTimeOpenApp(bool first);
    [[nodiscard]] static std::string VersionApp();
    static void SetVersionApp(std::string version);
    // When the play room's coin machine last granted its free spin; the earliest date-time
    // before the first one.
    [[nodiscard]] static DateTime LastTimeClaimReward();
    static void SetLastTimeClaimReward(DateTime time);

    // Whether the player has entered the place; asking about a place not yet recorded records
    // it as not entered.
    [[nodiscard]] static bool GetPlace(MapType type);
    // Records the place as entered.
    static void SetPlace(MapType type);

protected:
    // Play is pressed anew in every run; a stored "no time of day" is day.
    void Init() override;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    VValue<bool> _loadGameDone{false};
    VValue<int> _ratingCount{0};
    TimeOfDay _timeOfDay = TimeOfDay::Day;
    VValue<bool> _isTodayRewardClaimed{false};
    VValue<bool> _isFirstTimeOpenApp{false};
    VValue<std::string> _versionApp{""};
    std::map<MapType, bool> _newPlace;
    DateTime _lastTimeClaimReward = DateTime::MinValue();
};

template <class Self, class Visit>
void DataMasterInit::Fields(Self& self, Visit& visit) {
    visit("_loadGameDone", self._loadGameDone);
    visit("_ratingCount", self._ratingCount);
    visit("_timeOfDay", self._timeOfDay);
    visit("_isTodayRewardClaimed", self._isTodayRewardClaimed);
    visit("_isFirstTimeOpenApp", self._isFirstTimeOpenApp);
    visit("_versionApp", self._versionApp);
    visit("_newPlace", self._newPlace);
    visit("_lastTimeClaimReward", self._lastTimeClaimReward);
}

extern template class VDataBlock<DataMasterInit>;

}  // namespace game
