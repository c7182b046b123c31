/*
 * Finds rig skins through remembered positions, asking the rig again when a position is missing,
 * negative or no longer fits.
 */
#include "game/characters/skin_cache.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

const engine::Skin* SkinCache::Find(const engine::SkeletonData& rig, std::string_view name) {
    const std::vector<engine::Skin>& skins = rig.skins();
    auto it = _indexByName.find(name);
    if (it != _indexByName.end() && it->second >= 0) {
        const auto index = static_cast<size_t>(it->second);
        // The bound is tested before the name, as another rig may hold fewer skins.
        if (index < skins.size() && skins[index].name() == name) return &skins[index];
    }
    const engine::Skin* skin = rig.FindSkin(name);
    // The subtraction gives a position only because FindSkin points into the skins() array.
    const int index = skin ? static_cast<int>(skin - skins.data()) : -1;
    if (it == _indexByName.end()) {
        if (!skin)
            engine::Log::Warning("rig '" + rig.name() + "' has no skin '" + std::string(name) +
                                 "': nothing is drawn for it");
        _indexByName.emplace(std::string(name), index);
    } else {
        it->second = index;
    }
    return skin;
}

}  // namespace game
