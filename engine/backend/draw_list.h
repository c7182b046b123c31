#pragma once
// The renderers of a frame in the order they are drawn: sorting order ascending, then larger
// world z first (smaller z is in front), then the order they were found in the scene tree.
//
// Each item also says what it draws, so the headless backend records a frame a test can read and
// the window backend draws from the same numbers. A skeleton (SkeletonAnimation) is one sprite
// item per attachment it shows, consecutive, in its slots' order.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite_pose.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

class Renderer;
class World;

struct DrawItem {
    Ref<Renderer> renderer;
    int sortingOrder = 0;
    float worldZ = 0;

    enum class Kind { Nothing, Sprite, Line };
    Kind kind = Kind::Nothing;  // Nothing: a renderer with nothing to draw (no sprite, no points)
    std::string sprite;         // the art name of a sprite
    SpritePose pose;            // where a sprite lands (its rotation and flips included)
    std::vector<Vec2> lineTriangles;  // a line's outline as world triangles
    Rect worldRect;                   // the world bounds of what it draws
    Color color;                      // a sprite's tint or a line's colour
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

[[nodiscard]] std::vector<DrawItem> CollectDrawList(const World& world);

}  // namespace engine
