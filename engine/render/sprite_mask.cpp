/*
 * The sprite and the node's transform are looked up again on each call, so a new sprite name or a
 * moved node shows in the next pose or bounds.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"

namespace engine {

void SpriteMask::SetSortingRange(int back, int front) {
    // SetSortingRange(5, -2) stores -2 to 5, and Affects then accepts both ends but rejects 6.
    _range = SortingRange{std::min(back, front), std::max(back, front)};
}

bool SpriteMask::Affects(int sortingOrder) const {
    return !_range || (sortingOrder >= _range->back && sortingOrder <= _range->front);
}

SpritePose SpriteMask::pose() const {
    return SpritePose::Of(Sprites::Find(_spriteName), transform(), false, false);
}

std::optional<Rect> SpriteMask::worldBounds() const {
    // An empty name would still give a placeholder-sized pose, hence the early exit.
    if (_spriteName.empty()) return std::nullopt;
    return pose().Bounds();
}

REGISTER_COMPONENT(SpriteMask, [](SpriteMask& self, const FieldReader& in) {
    in("sprite", [&self](std::string name) { self.SetSprite(std::move(name)); });
    in("sortingRange", [&self, &in](std::vector<int> range) {
        if (range.size() != 2) in.Fail("sortingRange", "expected [back, front]");
        self.SetSortingRange(range[0], range[1]);
    });
});

}  // namespace engine
