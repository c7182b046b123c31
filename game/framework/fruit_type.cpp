#include "game/framework/fruit_type.h"

#include "engine/scene/enum_names.h"

namespace game {

// Designer files name fruits ("Apple") as well as numbers.
REGISTER_ENUM(FruitType, {"None", FruitType::None}, {"Avocado", FruitType::Avocado},
              {"Banana", FruitType::Banana}, {"Carrot", FruitType::Carrot},
              {"Pineapple", FruitType::Pineapple}, {"Strawberry", FruitType::Strawberry},
              {"Watermelon", FruitType::Watermelon}, {"Type0", FruitType::Type0},
              {"Type1", FruitType::Type1}, {"Type2", FruitType::Type2}, {"Type3", FruitType::Type3},
              {"Type4", FruitType::Type4}, {"Type5", FruitType::Type5}, {"Type6", FruitType::Type6},
              {"Type7", FruitType::Type7}, {"Type8", FruitType::Type8}, {"Type9", FruitType::Type9},
              {"Type10", FruitType::Type10}, {"Type11", FruitType::Type11},
              {"Apple", FruitType::Apple}, {"Topping0", FruitType::Topping0},
              {"Topping1", FruitType::Topping1}, {"Topping2", FruitType::Topping2},
              {"Topping3", FruitType::Topping3}, {"Topping4", FruitType::Topping4},
              {"Topping5", FruitType::Topping5}, {"Topping6", FruitType::Topping6},
              {"Topping7", FruitType::Topping7}, {"Topping8", FruitType::Topping8},
              {"Grape", FruitType::Grape}, {"Bellpepper", FruitType::Bellpepper},
              {"Cauliflower", FruitType::Cauliflower}, {"Eggplant", FruitType::Eggplant},
              {"Tomato", FruitType::Tomato}, {"Orange", FruitType::Orange},
              {"Potato", FruitType::Potato}, {"Cucumber", FruitType::Cucumber},
              {"Cabbage", FruitType::Cabbage}, {"Flower1", FruitType::Flower1},
              {"Flower2", FruitType::Flower2}, {"Flower3", FruitType::Flower3},
              {"Flower4", FruitType::Flower4}, {"Flower5", FruitType::Flower5},
              {"Flower6", FruitType::Flower6}, {"Flower7", FruitType::Flower7},
              {"Flower8", FruitType::Flower8});

}  // namespace game
