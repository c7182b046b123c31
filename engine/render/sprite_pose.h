#pragma once
// Where a sprite lands in the world: the picture's rectangle around its pivot, turned about z,
// and whether the picture is mirrored. Sprite renderers and sprite masks draw from it; the
// backends turn it into screen pixels (SDL_RenderCopyExF takes exactly these pieces).
//
// Mirroring (a renderer's flip, or a negative scale) flips the picture about its pivot. The
// node's world map gives the rotation (its x axis) and the scale along each axis; a map that
// shears (rotated parents with unequal scales) is drawn without the shear.

#include <array>

#include "engine/core/math.h"

namespace engine {

class Transform;
struct Sprite;

struct SpritePose {
    Vec2 position;           // world position of the pivot
    Vec2 size;               // world units, before rotation (>= 0)
    Vec2 pivot{0.5f, 0.5f};  // inside the drawn rectangle, from its left and bottom edges
    float rotation = 0;      // degrees, counter-clockwise
    bool flipX = false;      // the picture is mirrored left to right
    bool flipY = false;      // and top to bottom

    // The pose of a sprite on a node, with the renderer's own flips.
    [[nodiscard]] static SpritePose Of(const Sprite& sprite, const Transform& transform, bool flipX,
                                       bool flipY);
    // The pose of a picture of worldSize whose pivot sits at the origin of toWorld (a sprite's
    // place inside a skeleton, say).
    [[nodiscard]] static SpritePose Place(Vec2 worldSize, Vec2 pivot, const Affine2D& toWorld,
                                          bool flipX, bool flipY);
    // Corners in world space: bottom-left, bottom-right, top-right, top-left of the rectangle.
    [[nodiscard]] std::array<Vec2, 4> Corners() const;
    // The axis-aligned world rectangle around the corners.
    [[nodiscard]] Rect Bounds() const;
};

}  // namespace engine
