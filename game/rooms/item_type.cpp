/*
 * Registers the text names of the ItemType values, so that data can name an item's kind instead of
 * giving its number.
 */
#include "game/rooms/item_type.h"

#include "engine/scene/enum_names.h"

namespace game {

// Each string must match the spelling used in the data: "Grill" stands for ItemType::Grill, which
// is 22. Changing a string cuts off data that uses the old name even though the number stays the
// same, and a new enumerator needs its own entry here.
REGISTER_ENUM(ItemType, {"None", ItemType::None}, {"Character", ItemType::Character},
              {"Bin", ItemType::Bin}, {"Clothes", ItemType::Clothes}, {"Flow", ItemType::Flow},
              {"HotdogMachine", ItemType::HotdogMachine}, {"Animal", ItemType::Animal},
              {"Piece", ItemType::Piece}, {"BtnCake", ItemType::BtnCake},
              {"BtnMaker", ItemType::BtnMaker}, {"TrayFruitMaker", ItemType::TrayFruitMaker},
              {"CreamCone", ItemType::CreamCone}, {"CreamDrop", ItemType::CreamDrop},
              {"StackTray", ItemType::StackTray}, {"Topping", ItemType::Topping},
              {"Umbrella", ItemType::Umbrella}, {"Rubic", ItemType::Rubic},
              {"Toy_4", ItemType::Toy_4}, {"Stair", ItemType::Stair},
              {"ButtonElevator", ItemType::ButtonElevator}, {"Elevator", ItemType::Elevator},
              {"MachineFruitPack", ItemType::MachineFruitPack}, {"Grill", ItemType::Grill},
              {"Griller", ItemType::Griller}, {"PriceInPiano", ItemType::PriceInPiano},
              {"Yoyo", ItemType::Yoyo}, {"ThorHammer", ItemType::ThorHammer});

}  // namespace game
