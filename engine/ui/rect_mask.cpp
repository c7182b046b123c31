/*
 * Tests a screen point against the enabled masks from a node up to the root.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectMask::PassesMasks(const Node& node, Vec2 screenPoint) {
    for (const Node* n = &node; n; n = n->parent()) {
        const RectMask* mask = n->GetComponent<RectMask>();
        if (!mask || !mask->enabled()) continue;
        const RectTransform* rect = n->GetComponent<RectTransform>();
        // One miss rejects the point, as nested masks intersect. A mask without a rect transform
        // clips nothing.
        if (rect && !rect->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

REGISTER_COMPONENT(RectMask);

}  // namespace engine
