/*
 * Copies a seat's two named scene fields into the struct.
 */
#include "game/rooms/seat.h"

#include "engine/scene/field_reader.h"

namespace game {

void ReadFields(const engine::FieldReader& in, Seat& seat) {
    in("posTransform", seat.posTransform);
    in("seated", seat.seated);
}

}  // namespace game
