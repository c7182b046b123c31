/*
 * Registers the text names Pet1 to Pet4 for values 0 to 3.
 */
#include "game/rooms/pet_name.h"

#include "engine/scene/enum_names.h"

namespace game {

REGISTER_ENUM(PetName, {"Pet1", PetName::Pet1}, {"Pet2", PetName::Pet2}, {"Pet3", PetName::Pet3},
              {"Pet4", PetName::Pet4});

}  // namespace game
