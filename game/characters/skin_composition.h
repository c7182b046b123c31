#pragma once
// Putting a composed look on a skeletal view (world or canvas): one combined skin made of the
// base skins, in order, then the skin of every worn costume in ascending type order (later skins
// cover earlier ones where they fill the same slot). Body-size and skin-tone costumes add no
// skin, nor do skin names standing for nothing. The slots go back to their setup colours and the
// animation state poses the skeleton again, so the character keeps its pose.

#include <string_view>
#include <vector>

#include "game/characters/outfit.h"

namespace engine {
class Component;
class Node;
class SkeletonView;
}  // namespace engine

namespace game {

class SkinCache;

// The first component on the node or below it that is a skeletal view, or nullptr.
[[nodiscard]] engine::Component* FindSkeletonViewComponent(const engine::Node& node);
[[nodiscard]] engine::SkeletonView* AsSkeletonView(engine::Component* component);

void WearCombinedSkin(engine::SkeletonView& view, SkinCache& cache, std::string_view skinBase,
                      const std::vector<std::string>& skinBases, const Outfit& outfit);

}  // namespace game
