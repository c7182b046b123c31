#pragma once
// The room scene behind each place of the city: fixed for most, the room used last for the two
// places with two rooms (the house: House or Bedroom; the mall: Market or TechRoom).
//
//   const std::string scene = PlaceScenes::SceneOf(MapType::House);   // "Bedroom" after the stairs
//   if (PlaceScenes::IsOpenable(scene)) ...

#include <string>
#include <string_view>

#include "game/persistence/data_master_init.h"

namespace game {

class PlaceScenes {
public:
    PlaceScenes() = delete;  // only static members

    // The scene a place opens now; empty for MapType::None.
    [[nodiscard]] static std::string SceneOf(MapType type);
    // The place kind's name, as logs and analytics write it ("House", "Barber", ...).
    [[nodiscard]] static std::string Name(MapType type);
    // The scene is in the build list and its file is there, so opening it can succeed.
    [[nodiscard]] static bool IsOpenable(std::string_view scene);
};

}  // namespace game
