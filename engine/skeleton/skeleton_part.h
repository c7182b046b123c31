#pragma once
// One attachment of a posed skeleton as it is drawn: a sprite, where it lands and its tint.
// Parts come in draw order (the slots' order), back to front.

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite_pose.h"

namespace engine {

struct SkeletonPart {
    std::string sprite;  // art name
    SpritePose pose;
    Color color;  // the slot's colour times the view's
};

}  // namespace engine
