#pragma once
// What each room scene has of its own, by the scene's name: its list of characters in the save
// block, its camera record, its music and how its visit is logged. A scene not listed is no room
// and has none of these.

#include <string_view>

#include "engine/core/math.h"
#include "game/audio/factory_sound.h"
#include "game/persistence/data_character_in_room.h"
#include "game/persistence/v_value.h"

namespace game {

struct RoomScene {
    std::string_view name;
    DataCharacterInRoom::List& (DataCharacterInRoom::*characters)();
    VValue<engine::Vec3>& (*camera)();
    AudioConfig FactorySound::*music;
    // The visit goes to the analytics service too, not only to the SDK front.
    bool logsToAnalytics;

    // The room of that scene name (exact case), or nullptr.
    [[nodiscard]] static const RoomScene* Find(std::string_view sceneName);
};

}  // namespace game
