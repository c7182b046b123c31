/*
 * Keeps a hanger's garment in a single Ref, so setting another replaces it and nullptr empties the
 * hanger.
 */
#include "game/rooms/item_hanger.h"

#include "engine/scene/component_registry.h"
#include "game/rooms/item_clothes.h"

namespace game {

ItemClothes* ItemHanger::itemClothes() const {
    return _itemClothes.get();
}

void ItemHanger::SetItemClothes(ItemClothes* garment) {
    _itemClothes = garment;
}

// The hanger has no scene fields of its own, so Item's reader is registered directly.
REGISTER_COMPONENT(ItemHanger, &ReadItemFields);

}  // namespace game
