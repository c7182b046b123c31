#pragma once
// The game's sounds, one configured sound per slot, read from the configuration asset
// content/resources/SingletonAssets/Game.FactorySound.json:
//
//   {"type": "FactorySound", "dropSound": {"clip": "drop"}, "houseBGM": {"clip": "music_room",
//    "type": "Music"}, ...}
//
//   AudioManager::Play(FactorySound::instance()->touchSound, false);
//
// A slot the file leaves out has no clip and plays nothing.

#include <array>
#include <string_view>

#include "game/audio/audio_config.h"
#include "game/framework/asset_singleton.h"

namespace game {

class FactorySound : public AssetSingleton<FactorySound> {
public:
    // A slot as the asset file names it.
    struct Slot {
        std::string_view name;
        AudioConfig FactorySound::*config;
    };
    static constexpr int kSlotCount = 44;
    // Every slot, in declaration order.
    [[nodiscard]] static const std::array<Slot, kSlotCount>& Slots();

    AudioConfig buildingEnterSound;  // a place entered from the city map
    AudioConfig curtainCloseSound;
    AudioConfig curtainOpenSound;
    AudioConfig doorCloseSound;
    AudioConfig doorOpenSound;
    AudioConfig dropSound;  // an item landing
    AudioConfig fridgeCloseSound;
    AudioConfig fridgeOpenSound;
    AudioConfig lampOffSound;
    AudioConfig lampOnSound;
    AudioConfig tvOffSound;
    AudioConfig tvOnSound;
    AudioConfig touchSound;       // a touch that picks up an item
    AudioConfig showerLoopSound;  // looped while a shower is on
    AudioConfig sinkLoopSound;    // looped while a sink is on
    AudioConfig radioSound;       // while a radio is on
    AudioConfig eatSound;
    AudioConfig hairMachineClick;
    AudioConfig hairMachineActive;
    AudioConfig vendingSound;
    AudioConfig selectHotDogSound;
    AudioConfig duckSound;
    AudioConfig pet1Sound;
    AudioConfig pet2Sound;
    AudioConfig pet3Sound;
    AudioConfig pet4Sound;
    AudioConfig startBGM;  // the home screen
    AudioConfig houseBGM;  // "House" and "Bedroom"
    AudioConfig cityBGM;   // the city map and the dress-up screen
    AudioConfig baberBGM;
    AudioConfig clothesShopBGM;
    AudioConfig classRoomBGM;
    AudioConfig hotDogBGM;
    AudioConfig iceCreamBGM;  // "IceCreamShop", "TechRoom", "PlayRoom" and "Market"
    AudioConfig iceCreamMachineStart;
    AudioConfig iceCreamMachineActive;
    AudioConfig iceCreamMachineOff;
    AudioConfig cakeMachineStart;
    AudioConfig cakeMachineActive;
    AudioConfig cakeMachineClose;
    AudioConfig creamMakerSelect;  // the cream and fruit-cake makers: choosing
    AudioConfig creamMakerActive;  // done
    AudioConfig creamSpawn;        // a product comes out
    AudioConfig soundComplete;     // the dress-up completion effects
};

}  // namespace game
