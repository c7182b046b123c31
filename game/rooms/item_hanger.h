#pragma once
// A garment hanger (its container item has `hanger` set): holds at most one garment, which hangs
// unfolded just below its hook.
//
//   {"type": "ItemHanger", "hanger": true, "contain": true, "size": 3}

#include "engine/core/object.h"
#include "game/rooms/item.h"

namespace game {

class ItemClothes;

class ItemHanger final : public Item {
public:
    // The garment hanging here, or nullptr.
    [[nodiscard]] ItemClothes* itemClothes() const;
    void SetItemClothes(ItemClothes* garment);

private:
    engine::Ref<ItemClothes> _itemClothes;
};

}  // namespace game
