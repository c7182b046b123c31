/*
 * Loads the game's shared set of configured sounds from one asset. A single table pairs each
 * designer key with the member it fills, and the registered reader walks that table instead of
 * naming every field itself. A sound therefore needs both its member and a row in the table:
 * without the row, its key is not read and the member keeps its default.
 */
#include "game/audio/factory_sound.h"

#include "engine/scene/asset_registry.h"

namespace game {

// Built on the first call and shared by later ones, so the returned reference stays valid while
// the program runs.
const std::array<FactorySound::Slot, FactorySound::kSlotCount>& FactorySound::Slots() {
    // The key and the member pointer in a row are written separately, and the compiler does not
    // compare them: a mismatched pair would load one sound's data into another's member. Renaming
    // a member leaves its key, and so the existing data, as it was. The array's size is fixed by
    // kSlotCount: extra rows do not compile, while missing ones would leave empty slots at the end
    // for the reader to trip over. Change the count together with the rows.
    static const std::array<Slot, kSlotCount> slots = {
        Slot{"buildingEnterSound", &FactorySound::buildingEnterSound},
        Slot{"curtainCloseSound", &FactorySound::curtainCloseSound},
        Slot{"curtainOpenSound", &FactorySound::curtainOpenSound},
        Slot{"doorCloseSound", &FactorySound::doorCloseSound},
        Slot{"doorOpenSound", &FactorySound::doorOpenSound},
        Slot{"dropSound", &FactorySound::dropSound},
        Slot{"fridgeCloseSound", &FactorySound::fridgeCloseSound},
        Slot{"fridgeOpenSound", &FactorySound::fridgeOpenSound},
        Slot{"lampOffSound", &FactorySound::lampOffSound},
        Slot{"lampOnSound", &FactorySound::lampOnSound},
        Slot{"tvOffSound", &FactorySound::tvOffSound},
        Slot{"tvOnSound", &FactorySound::tvOnSound},
        Slot{"touchSound", &FactorySound::touchSound},
        Slot{"showerLoopSound", &FactorySound::showerLoopSound},
        Slot{"sinkLoopSound", &FactorySound::sinkLoopSound},
        Slot{"radioSound", &FactorySound::radioSound},
        Slot{"eatSound", &FactorySound::eatSound},
        Slot{"hairMachineClick", &FactorySound::hairMachineClick},
        Slot{"hairMachineActive", &FactorySound::hairMachineActive},
        Slot{"vendingSound", &FactorySound::vendingSound},
        Slot{"selectHotDogSound", &FactorySound::selectHotDogSound},
        Slot{"duckSound", &FactorySound::duckSound},
        Slot{"pet1Sound", &FactorySound::pet1Sound},
        Slot{"pet2Sound", &FactorySound::pet2Sound},
        Slot{"pet3Sound", &FactorySound::pet3Sound},
        Slot{"pet4Sound", &FactorySound::pet4Sound},
        Slot{"startBGM", &FactorySound::startBGM},
        Slot{"houseBGM", &FactorySound::houseBGM},
        Slot{"cityBGM", &FactorySound::cityBGM},
        Slot{"baberBGM", &FactorySound::baberBGM},
        Slot{"clothesShopBGM", &FactorySound::clothesShopBGM},
        Slot{"classRoomBGM", &FactorySound::classRoomBGM},
        Slot{"hotDogBGM", &FactorySound::hotDogBGM},
        Slot{"iceCreamBGM", &FactorySound::iceCreamBGM},
        Slot{"iceCreamMachineStart", &FactorySound::iceCreamMachineStart},
        Slot{"iceCreamMachineActive", &FactorySound::iceCreamMachineActive},
        Slot{"iceCreamMachineOff", &FactorySound::iceCreamMachineOff},
        Slot{"cakeMachineStart", &FactorySound::cakeMachineStart},
        Slot{"cakeMachineActive", &FactorySound::cakeMachineActive},
        Slot{"cakeMachineClose", &FactorySound::cakeMachineClose},
        Slot{"creamMakerSelect", &FactorySound::creamMakerSelect},
        Slot{"creamMakerActive", &FactorySound::creamMakerActive},
        Slot{"creamSpawn", &FactorySound::creamSpawn},
        Slot{"soundComplete", &FactorySound::soundComplete},
    };
    return slots;
}

REGISTER_ASSET(FactorySound, [](FactorySound& self, const engine::FieldReader& in) {
    // For the row "dropSound", self.*slot.config is self.dropSound, so the object under that key
    // fills that member.
    for (const FactorySound::Slot& slot : FactorySound::Slots())
        in(slot.name, self.*slot.config);
});

}  // namespace game
