/*
 * Answers which scene a place opens, what the place is called and whether a scene can open.
 * Callers pass the result of SceneOf to IsOpenable before they load it.
 */
#include "game/navigation/place_scenes.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/scene/content.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/project.h"
#include "game/persistence/data_room.h"

namespace game {

std::string PlaceScenes::SceneOf(MapType type) {
    switch (type) {
        case MapType::House:
            // The house and the mall have several rooms, so the answer follows the current one and
            // can differ between calls.
            return DataRoom::roomCurrentHouse().value();
        case MapType::Barber:
            return "BaberShop";
        case MapType::ClothesShop:
            return "ClothesShop";
        case MapType::Classroom:
            return "Classroom";
        case MapType::Hotdog:
            return "Hotdog";
        case MapType::IceCream:
            return "IceCreamShop";
        case MapType::Mall:
            return DataRoom::roomCurrentMall().value();
        case MapType::PlayRoom:
            return "PlayRoom";
        case MapType::None:
            break;
    }
    return {};
}

std::string PlaceScenes::Name(MapType type) {
    for (const engine::EnumTable::Entry& entry : engine::EnumNames<MapType>().entries())
        if (entry.value == static_cast<int64_t>(type)) return entry.name;
    // A value missing from the table is given as its number.
    return std::to_string(static_cast<int>(type));
}

bool PlaceScenes::IsOpenable(std::string_view scene) {
    // The name is checked before it becomes part of a path.
    if (!engine::Content::IsSafeName(scene) || engine::Project::Get().BuildIndexOf(scene) < 0)
        return false;
    // With an error code, a file that cannot be examined answers false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(
        engine::Content::FullPath(engine::Content::FilePath("scenes", scene)), error);
}

}  // namespace game
