#include "game/framework/factory_play_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"

namespace game {

namespace {

// The template under key, or an empty one with an error line naming the key.
template <class K>
engine::Template Lookup(const std::map<K, engine::Template>& map, K key) {
    if (const auto it = map.find(key); it != map.end()) return it->second;
    std::string name = std::to_string(static_cast<int>(key));
    for (const auto& entry : engine::EnumNames<K>().entries())
        if (entry.value == static_cast<int>(key)) name = entry.name;
    engine::Log::Error("FactoryPlayGame: no template for " + engine::EnumNames<K>().typeName() +
                       " " + name);
    return {};
}

}  // namespace

engine::Template FactoryPlayGame::Get(PlayGameItemTemplates kind) const {
    return Lookup(playGameItemTemplates, kind);
}

engine::Template FactoryPlayGame::Get(PurchasePopupType kind) const {
    return Lookup(purchasePopupTemplates, kind);
}

void FactoryPlayGame::Awake() {
    // A later copy leaves the registered one in place; a destroyed one reads as empty.
    if (!s_instance) s_instance = this;
}

REGISTER_ENUM(PlayGameItemTemplates, {"Coin", PlayGameItemTemplates::Coin},
              {"Ticket", PlayGameItemTemplates::Ticket});
REGISTER_ENUM(PurchasePopupType, {"Fail", PurchasePopupType::Fail},
              {"Success", PurchasePopupType::Success});

REGISTER_COMPONENT(FactoryPlayGame, [](FactoryPlayGame& self, const engine::FieldReader& in) {
    in("playGameItemTemplates", self.playGameItemTemplates);
    in("purchasePopupTemplates", self.purchasePopupTemplates);
});

}  // namespace game
