/*
 * Tests and converts costume names by plain text matching, without consulting the catalogue.
 */
#include "game/characters/costume_names.h"

namespace game {

bool IsNoneSkin(std::string_view skin) {
    // Matches anywhere in the name, so "hair/none" counts, as would "nonet".
    return skin.find("none") != std::string_view::npos;
}

std::string CostumeShortId(std::string_view nodeName) {
    if (nodeName.starts_with(kCostumeNodePrefix)) nodeName.remove_prefix(kCostumeNodePrefix.size());
    return std::string(nodeName);
}

std::string CostumeNodeName(std::string_view shortId) {
    return std::string(kCostumeNodePrefix) + std::string(shortId);
}

}  // namespace game
