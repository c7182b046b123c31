/*
 * Connects a skeleton view to the canvas: each frame's game time advances the animations, and
 * parts are placed through the rect transform after scaling rig units to canvas units.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace engine {

void SkeletonGraphic::SetUnitSize(float size) {
    _unitSize = std::max(size, 0.0f);
}

void SkeletonGraphic::CollectParts(std::vector<SkeletonPart>& out) const {
    if (!hasRig()) return;
    // Layout is brought up to date first, so that the map read below reflects the current rect.
    rectTransform().UpdateLayout();
    const Affine2D toWorld =
        transform().localToWorld() * Affine2D::TRS({}, 0, {_unitSize, _unitSize});
    skeleton().CollectParts(toWorld, color().WithAlpha(effectiveAlpha()), out);
}

void SkeletonGraphic::Update() {
    Advance(world().time().deltaTime);
}

REGISTER_COMPONENT(SkeletonGraphic, [](SkeletonGraphic& self, const FieldReader& in) {
    internal::ReadGraphicFields(self, in);
    ReadSkeletonViewFields(in, self);
    internal::ReadAtLeast(in, "unitSize", 0.0f, [&self](float size) { self.SetUnitSize(size); });
});

}  // namespace engine
