/*
 * Registers the text names of the ItemOnOffType values.
 */
#include "game/rooms/item_on_off_type.h"

#include "engine/scene/enum_names.h"

namespace game {

// The list is kept by hand: a new enumerator needs an entry here as well as its number in the
// header.
REGISTER_ENUM(ItemOnOffType, {"None", ItemOnOffType::None}, {"Curtain", ItemOnOffType::Curtain},
              {"Door", ItemOnOffType::Door}, {"Fridge", ItemOnOffType::Fridge},
              {"Lamp", ItemOnOffType::Lamp}, {"Sink", ItemOnOffType::Sink},
              {"Shower", ItemOnOffType::Shower}, {"Radio", ItemOnOffType::Radio});

}  // namespace game
