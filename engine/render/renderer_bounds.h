#pragma once
// The world rectangle the renderers of a subtree draw into (the node's own included): what a
// camera must show to see all of a piece of furniture or a character.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Node;

// The union of worldBounds() of the enabled renderers on active nodes from `root` down; none
// when none of them draws anything.
[[nodiscard]] std::optional<Rect> RendererBounds(const Node& root);

}  // namespace engine
