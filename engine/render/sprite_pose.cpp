/*
 * Splits a node's world map into position, rotation, scale and mirroring, and rebuilds the drawn
 * rectangle from those pieces.
 */
#include "engine/render/sprite_pose.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/rect_bounds.h"
#include "engine/render/sprite.h"

namespace engine {

SpritePose SpritePose::Of(const Sprite& sprite, const Transform& transform, bool flipX,
                          bool flipY) {
    return Place(sprite.worldSize(), sprite.pivot, transform.localToWorld(), flipX, flipY);
}

SpritePose SpritePose::Place(Vec2 worldSize, Vec2 pivot, const Affine2D& m, bool flipX,
                             bool flipY) {
    const float scaleX = std::hypot(m.a, m.b);
    // The sign of the determinant tells mirroring from turning. A scale of (-2, 3) gives -6, read
    // as mirrored with angle 0 and scales 2 and 3, while (-1, -1) gives 1, read as a plain 180
    // degree turn.
    const float determinant = m.a * m.d - m.b * m.c;
    // A mirroring map is read as a mirror in x: its x axis points back along the rotation.
    const bool mirrored = determinant < 0;
    const float angle = scaleX > 0 ? std::atan2(mirrored ? -m.b : m.b, mirrored ? -m.a : m.a) : 0;
    // Area over width gives the height without shear. A collapsed x axis has no width to divide
    // by, so the y axis length is used.
    const float scaleY = scaleX > 0 ? std::fabs(determinant) / scaleX : std::hypot(m.c, m.d);

    SpritePose pose;
    pose.position = {m.tx, m.ty};
    pose.size = {worldSize.x * scaleX, worldSize.y * scaleY};
    pose.rotation = angle * kRadToDeg;
    // Two mirrorings in x cancel out.
    pose.flipX = mirrored != flipX;
    pose.flipY = flipY;
    // A pivot of 0.2 becomes 0.8 when flipped, which keeps the same point of the picture on the
    // node.
    pose.pivot = {pose.flipX ? 1 - pivot.x : pivot.x, pose.flipY ? 1 - pivot.y : pivot.y};
    return pose;
}

std::array<Vec2, 4> SpritePose::Corners() const {
    const float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    const Affine2D place = Affine2D::TRS(position, rotation, {1, 1});
    return {place.Apply({left, bottom}), place.Apply({right, bottom}), place.Apply({right, top}),
            place.Apply({left, top})};
}

Rect SpritePose::Bounds() const {
    const auto corners = Corners();
    return BoundsOf(corners);
}

}  // namespace engine
