/*
 * Registers the prize names and the field reader that fills a ticket prize configuration from its
 * asset, by the quoted field names.
 */
#include "game/framework/item_ticket_change_config.h"

#include "engine/scene/asset_registry.h"

namespace game {

// Each name is paired with its enumerator by hand, so a new prize needs an entry here too.
REGISTER_ENUM(ItemPriceName, {"Ball", ItemPriceName::Ball},
              {"OctopusToy", ItemPriceName::OctopusToy}, {"CarToy", ItemPriceName::CarToy},
              {"WalkieTalkie", ItemPriceName::WalkieTalkie}, {"Glasses", ItemPriceName::Glasses},
              {"YoYo", ItemPriceName::YoYo}, {"Headphone", ItemPriceName::Headphone},
              {"ThorsHammer", ItemPriceName::ThorsHammer}, {"Gun", ItemPriceName::Gun});

REGISTER_ASSET(ItemTicketChangeConfig,
               [](ItemTicketChangeConfig& self, const engine::FieldReader& in) {
                   in("itemPriceName", self.itemPriceName);
                   in("price", self.price);
                   in("icon", self.icon);
               });

}  // namespace game
