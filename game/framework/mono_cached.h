#pragma once
// The component base of the game's single-instance components and of many game components
// (items, costumes, character skins): quick access to its own node and transform.
//
// An engine component holds its node directly and dies with it, so the cache is the component's
// own node: one field read, never stale.

#include "engine/core/component.h"

namespace game {

class MonoCached : public engine::Component {
public:
    [[nodiscard]] engine::Node& nodeCached() const { return node(); }
    [[nodiscard]] engine::Transform& transformCached() const { return node().transform(); }
};

}  // namespace game
