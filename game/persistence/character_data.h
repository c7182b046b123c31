#pragma once
// One saved character: its id, its kind, the skin names of the costumes it wears and the colour
// chosen per costume type. The player's own characters have id 0 and kind Avatar; a record with
// no costume list is an empty slot of the character selection screen.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/persistence/costume_type.h"
#include "game/persistence/skin_type.h"
#include "game/persistence/unknown_fields.h"

namespace game {

namespace internal {
struct FieldAccess;
}  // namespace internal

class CharacterData {
public:
    using Costumes = std::optional<std::vector<std::string>>;
    using TypeWithColor = std::optional<std::map<CostumeType, engine::Color>>;

    [[nodiscard]] int id() const noexcept { return _id; }
    void SetId(int id) { _id = id; }
    [[nodiscard]] SkinType skinType() const noexcept { return _skinType; }
    void SetSkinType(SkinType skinType) { _skinType = skinType; }
    // None for an empty slot; assigned or edited in place.
    [[nodiscard]] const Costumes& costumes() const noexcept { return _costumes; }
    [[nodiscard]] Costumes& costumes() noexcept { return _costumes; }
    // None until a colour is chosen; assigned or edited in place.
    [[nodiscard]] const TypeWithColor& typeWithColor() const noexcept { return _typeWithColor; }
    [[nodiscard]] TypeWithColor& typeWithColor() noexcept { return _typeWithColor; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("_id", self._id);
        visit("_skinType", self._skinType);
        visit("_costumes", self._costumes);
        visit("_typeWithColor", self._typeWithColor);
    }

    int _id = 0;
    SkinType _skinType = SkinType::Avatar;
    Costumes _costumes;
    TypeWithColor _typeWithColor;
    UnknownFields _unknownFields;
};

}  // namespace game
