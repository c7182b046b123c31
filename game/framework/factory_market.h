#pragma once
// The plant registry of the scenes that grow plants (house, market): which templates make each
// fruit's seed bag, growing stages and fruit. Placed by the designer; found through Instance().

#include <map>

#include "engine/core/component.h"
#include "game/framework/fruit_type.h"
#include "game/framework/tree_config.h"

namespace game {

class FactoryMarket : public engine::Component {
public:
    // The first registry created that is still alive; nullptr when there is none.
    [[nodiscard]] static FactoryMarket* Instance() { return s_instance.get(); }

    // True for the plants that grow under the ground: carrot, cauliflower, potato, and cabbage
    // through the flowers (Cabbage ... Flower8); false for everything else, unknown values too.
    [[nodiscard]] static bool IsTubers(FruitType fruitType);

    // Designer field "treesDict": fruit -> the plant's templates.
    std::map<FruitType, TreeConfig> treesDict;

protected:
    void Awake() override;

private:
    static inline engine::Ref<FactoryMarket> s_instance;
};

}  // namespace game
