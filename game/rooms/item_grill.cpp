/*
 * Copies the ripe flag from the item's status into its edible flag and picks the matching sprite,
 * at start and on each later CheckStatus call.
 */
#include "game/rooms/item_grill.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"

namespace game {

void ItemGrill::Start() {
    CheckStatus();
}

void ItemGrill::CheckStatus() {
    const bool ripe = dataStatus->isRipe;
    // Without a child, or a SpriteRenderer on the first one, only the picture is skipped; eat is
    // still updated.
    if (node().childCount() > 0) {
        if (auto* sprite = node().GetChild(0)->GetComponent<engine::SpriteRenderer>())
            sprite->SetSprite(ripe ? _sprRipe : _sprNormal);
    }
    eat = ripe;
}

void ReadItemGrillFields(ItemGrill& self, const engine::FieldReader& in) {
    ReadItemFields(self, in);
    in("sprNormal", self._sprNormal);
    in("sprRipe", self._sprRipe);
}

REGISTER_COMPONENT(ItemGrill, &ReadItemGrillFields);

}  // namespace game
