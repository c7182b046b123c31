#include "game/framework/factory_market.h"

#include "engine/scene/component_registry.h"

namespace game {

bool FactoryMarket::IsTubers(FruitType fruitType) {
    switch (fruitType) {
        case FruitType::Carrot:
        case FruitType::Cauliflower:
        case FruitType::Potato:
            return true;
        default:
            break;
    }
    const int value = static_cast<int>(fruitType);
    return value >= static_cast<int>(FruitType::Cabbage) &&
           value <= static_cast<int>(FruitType::Flower8);
}

void FactoryMarket::Awake() {
    // A later copy leaves the registered one in place; a destroyed one reads as empty.
    if (!s_instance) s_instance = this;
}

REGISTER_COMPONENT(FactoryMarket, [](FactoryMarket& self, const engine::FieldReader& in) {
    in("treesDict", self.treesDict);
});

}  // namespace game
