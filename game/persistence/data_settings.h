#pragma once
// The player's settings: sound and music volumes (0 to 1) and the haptics switch. The audio
// manager and the haptics follow their change events.

#include "game/persistence/v_data_block.h"
#include "game/persistence/v_value.h"

namespace game {

class DataSettings final : public VDataBlock<DataSettings> {
public:
    [[nodiscard]] static VValue<float>& soundVolume();
    [[nodiscard]] static VValue<float>& musicVolume();
    [[nodiscard]] static VValue<bool>& vibration();

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    VValue<float> _soundVolume{1.0f};
    VValue<float> _musicVolume{1.0f};
    VValue<bool> _vibration{true};
};

template <class Self, class Visit>
void DataSettings::Fields(Self& self, Visit& visit) {
    visit("_soundVolume", self._soundVolume);
    visit("_musicVolume", self._musicVolume);
    visit("_vibration", self._vibration);
}

extern template class VDataBlock<DataSettings>;

}  // namespace game
