#pragma once
// A grill item (type Grill): raw until a griller has grilled it (dataStatus.isRipe), then it
// shows its done sprite on its first child and becomes edible. Its first-frame step applies the
// saved state, so a restored grill item looks and behaves as it was saved:
//
//   {"type": "ItemGrill", "itemType": "Grill", "sprNormal": "food/sausage",
//    "sprRipe": "food/sausage_done"}

#include <string>

#include "game/rooms/item.h"

namespace game {

class ItemGrill : public Item {
public:
    // The first child shows the done sprite when ripe, else the raw one; edible exactly when
    // ripe.
    void CheckStatus();

protected:
    // Replaces the item's first-frame step.
    void Start() override;

private:
    friend void ReadItemGrillFields(ItemGrill& self, const engine::FieldReader& in);

    std::string _sprNormal;
    std::string _sprRipe;
};

void ReadItemGrillFields(ItemGrill& self, const engine::FieldReader& in);

}  // namespace game
