/*
 * Connects a skeleton view to the world renderer: each frame's game time advances the animations,
 * and the node's local-to-world map places the resulting parts. The bounds are worked out from
 * those same parts, so they follow the current pose, skin and node placement.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/rect_bounds.h"
#include "engine/scene/component_registry.h"

namespace engine {

void SkeletonAnimation::CollectParts(std::vector<SkeletonPart>& out) const {
    if (hasRig()) skeleton().CollectParts(transform().localToWorld(), _color, out);
}

std::optional<Rect> SkeletonAnimation::worldBounds() const {
    std::vector<SkeletonPart> parts;
    CollectParts(parts);
    std::optional<Rect> bounds;
    for (const SkeletonPart& part : parts) {
        const Rect r = part.pose.Bounds();
        // The first part's rectangle is taken as it is; starting from a default rectangle instead
        // would pull that one into the bounds as well.
        bounds = bounds ? Union(*bounds, r) : r;
    }
    return bounds;
}

void SkeletonAnimation::Update() {
    Advance(world().time().deltaTime);
}

REGISTER_COMPONENT(SkeletonAnimation, [](SkeletonAnimation& self, const FieldReader& in) {
    ReadRendererFields(in, self);
    ReadSkeletonViewFields(in, self);
    in("color", [&self](Color color) { self.SetColor(color); });
    in("maskInteraction",
       [&self](SpriteMaskInteraction interaction) { self.SetMaskInteraction(interaction); });
});

}  // namespace engine
