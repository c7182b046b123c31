#pragma once
// Clips the UI below its node to the node's rectangle: graphics below show and are hit only
// inside it (a scroll view's viewport). Masks nest: every enabled mask above a graphic clips it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectMask final : public Component {
public:
    // Whether a screen point is hit at a node below every enabled mask at or above it.
    [[nodiscard]] static bool PassesMasks(const Node& node, Vec2 screenPoint);
};

}  // namespace engine
