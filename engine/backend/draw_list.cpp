#include "engine/backend/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

std::vector<DrawItem> CollectDrawList(const World& world) {
    std::vector<DrawItem> items;
    world.ForEachNode([&](Node& node) {
        if (!node.activeInHierarchy()) return;
        for (Renderer* r : node.GetComponents<Renderer>()) {
            if (!r->enabled()) continue;
            items.push_back({r, r->sortingOrder(), node.transform().position().z});
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.worldZ > b.worldZ;
    });
    return items;
}

}  // namespace engine
