/*
 * Registers the text names of two enums, so that scene files can name their values.
 */
#include "game/navigation/scene_name.h"

#include "engine/scene/enum_names.h"
#include "game/persistence/data_master_init.h"

namespace game {

// The two lists have their own spellings: "BaberShop" here is "Barber" in MapType, and
// "IceCreamShop" is "IceCream", so names cannot simply be moved between them.
REGISTER_ENUM(SceneName, {"House", SceneName::House}, {"ClothesShop", SceneName::ClothesShop},
              {"BaberShop", SceneName::BaberShop}, {"Classroom", SceneName::Classroom},
              {"Hotdog", SceneName::Hotdog}, {"IceCreamShop", SceneName::IceCreamShop},
              {"Mall", SceneName::Mall});

// The buildings of the city map name their kind in scene files.
REGISTER_ENUM(MapType, {"None", MapType::None}, {"House", MapType::House},
              {"Barber", MapType::Barber}, {"ClothesShop", MapType::ClothesShop},
              {"Classroom", MapType::Classroom}, {"Hotdog", MapType::Hotdog},
              {"IceCream", MapType::IceCream}, {"Mall", MapType::Mall},
              {"PlayRoom", MapType::PlayRoom});

}  // namespace game
