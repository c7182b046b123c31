/*
 * Merges the world bounds of a subtree's enabled renderers into one rectangle, skipping those that
 * report none.
 */
#include "engine/render/renderer_bounds.h"

#include "engine/core/node.h"
#include "engine/render/rect_bounds.h"
#include "engine/render/renderer.h"

namespace engine {

std::optional<Rect> RendererBounds(const Node& root) {
    std::optional<Rect> total;
    for (const Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        const std::optional<Rect> b = r->worldBounds();
        if (!b) continue;
        // The first rectangle is taken as it is; joining it to a zero one could stretch the result
        // to the origin.
        total = total ? Union(*total, *b) : *b;
    }
    return total;
}

}  // namespace engine
