#pragma once
// The garden records shared by the house and the market: seed bags lying about and plant pots,
// and the block base that keeps one list of each.

#include <vector>

#include "engine/core/math.h"
#include "game/framework/fruit_type.h"
#include "game/persistence/unknown_fields.h"
#include "game/persistence/v_data_block.h"

namespace game {

// How far a pot's plant has grown. Stored as numbers: never renumber.
enum class StatusTreeGrow : int {
    None = 0,
    Seed = 1,
    Mid = 2,
    Tree = 3,
    Fruit = 4,
};

struct FruitBagData {
    engine::Vec3 position;
    FruitType fruitType = FruitType::None;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("position", self.position);
        visit("fruitType", self.fruitType);
    }
};

struct PotsData {
    FruitType fruitType = FruitType::None;
    StatusTreeGrow statusTreeGrow = StatusTreeGrow::None;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("fruitType", self.fruitType);
        visit("statusTreeGrow", self.statusTreeGrow);
    }
};

// A block of seed bags and pots, in their owner's order; the owner rebuilds both lists and saves.
template <class T>
class GardenBlock : public VDataBlock<T> {
public:
    [[nodiscard]] static std::vector<FruitBagData>& fruitBagDatas() {
        return VDataBlock<T>::instance()._fruitBagDatas;
    }
    [[nodiscard]] static std::vector<PotsData>& potsDatas() {
        return VDataBlock<T>::instance()._potsDatas;
    }

protected:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("_fruitBagDatas", self._fruitBagDatas);
        visit("_potsDatas", self._potsDatas);
    }

    std::vector<FruitBagData> _fruitBagDatas;
    std::vector<PotsData> _potsDatas;
};

}  // namespace game
