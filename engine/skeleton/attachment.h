#pragma once
// What a slot shows: an SVG sprite (an art name, engine/render/sprite.h) placed in its bone's
// space. The sprite's pivot sits on `position`, turned by `rotation` and scaled by `scale` there.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Attachment {
    std::string sprite;
    Vec2 position;       // in the bone's space, rig units
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    std::optional<Vec2> pivot;  // (0, 0) bottom-left to (1, 1) top-right; none: the sprite's own

    // From the sprite's pivot frame to the bone's space.
    [[nodiscard]] Affine2D ToBone() const { return Affine2D::TRS(position, rotation, scale); }
};

}  // namespace engine
