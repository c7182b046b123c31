#pragma once
// The five item templates of one plant, from seed bag to fruit, as FactoryMarket holds them.

#include "engine/scene/field_reader.h"
#include "engine/scene/template.h"

namespace game {

struct TreeConfig {
    engine::Template itemFruitBag;
    engine::Template itemTreeSeed;
    engine::Template itemTreeMid;
    engine::Template itemTree;
    engine::Template itemFruit;
};

// Reads a TreeConfig from its JSON object in a scene file (every key optional).
inline void ReadFields(const engine::FieldReader& in, TreeConfig& self) {
    in("itemFruitBag", self.itemFruitBag);
    in("itemTreeSeed", self.itemTreeSeed);
    in("itemTreeMid", self.itemTreeMid);
    in("itemTree", self.itemTree);
    in("itemFruit", self.itemFruit);
}

}  // namespace game
