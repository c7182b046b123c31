#pragma once
// A prize the play room hands out for tickets: which prize, its price and its icon. One
// configuration asset per prize, read with engine::Resources::Load<ItemTicketChangeConfig>.

#include <string>

#include "game/framework/item_price_name.h"

namespace game {

struct ItemTicketChangeConfig {
    ItemPriceName itemPriceName = ItemPriceName::Ball;
    int price = 0;     // tickets
    std::string icon;  // art name of the prize's icon (engine/render/sprite.h)
};

}  // namespace game
