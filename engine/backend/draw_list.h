#pragma once
// The renderers of a frame in the order they are drawn: sorting order ascending, then larger
// world z first (smaller z is in front), then the order they were found in the scene tree.

#include <vector>

#include "engine/core/object.h"

namespace engine {

class Renderer;
class World;

struct DrawItem {
    Ref<Renderer> renderer;
    int sortingOrder = 0;
    float worldZ = 0;
};

[[nodiscard]] std::vector<DrawItem> CollectDrawList(const World& world);

}  // namespace engine
