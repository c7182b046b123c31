/*
 * Holds an array of skin names indexed by the numeric value of SkinType. Scene loading fills it by
 * enum name, SetSkinBase replaces single entries, and the static getters read it through the
 * current instance.
 */
#include "game/characters/skin_manager.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/enum_names.h"

namespace game {

struct SkinManagerFields {
    static void Read(SkinManager& self, const engine::FieldReader& in) {
        for (const engine::EnumTable::Entry& kind : engine::EnumNames<SkinType>().entries())
            if (kind.value >= 0 && static_cast<size_t>(kind.value) < self._skinBases.size())
                in("skinBase" + kind.name, self._skinBases[static_cast<size_t>(kind.value)]);
    }
};

REGISTER_COMPONENT(SkinManager, &SkinManagerFields::Read);

const std::string* SkinManager::GetSkinBaseString(SkinType skinType) {
    const SkinManager* self = instance();
    // A negative value becomes a huge size_t, so the one upper-bound test rejects it too: with 26
    // entries, only 0 to 25 pass.
    const auto index = static_cast<size_t>(skinType);
    if (!self || index >= self->_skinBases.size()) return nullptr;
    return &self->_skinBases[index];
}

const std::string& SkinManager::skinBaseAvatar() {
    // Static, so the returned reference stays valid when there is no instance.
    static const std::string none;
    const std::string* skin = GetSkinBaseString(SkinType::Avatar);
    return skin ? *skin : none;
}

void SkinManager::SetSkinBase(SkinType skinType, std::string skin) {
    const auto index = static_cast<size_t>(skinType);
    if (index < _skinBases.size()) _skinBases[index] = std::move(skin);
}

}  // namespace game
