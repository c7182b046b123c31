#pragma once
// One seat of a sittable item, designer-set:
//
//   "seats": [{"posTransform": "@Sofa/SeatLeft"}, {"posTransform": "@Sofa/SeatRight"}]

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {
class FieldReader;
}

namespace game {

struct Seat {
    engine::Ref<engine::Node> posTransform;  // where the seated character or pet goes
    bool seated = false;                     // taken
};

// Reads "posTransform" and "seated".
void ReadFields(const engine::FieldReader& in, Seat& seat);

}  // namespace game
