/*
 * Hands out references to the values inside the single settings block, so callers read and change
 * them in place.
 */
#include "game/persistence/data_settings.h"

namespace game {

template class VDataBlock<DataSettings>;

VValue<float>& DataSettings::soundVolume() {
    return instance()._soundVolume;
}
VValue<float>& DataSettings::musicVolume() {
    return instance()._musicVolume;
}
VValue<bool>& DataSettings::vibration() {
    return instance()._vibration;
}

}  // namespace game
