#pragma once
// One piece of a designer-made outfit and the colour it is worn in.
//
//   {"costume": "@Costumes/costume_shirt_3/Costume", "color": "#5BA8E8"}

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class FieldReader;
}

namespace game {

class Costume;

struct CostumeConfig {
    engine::Ref<Costume> costume;
    engine::Color color = engine::Color::White();
};

void ReadFields(const engine::FieldReader& in, CostumeConfig& config);

}  // namespace game
