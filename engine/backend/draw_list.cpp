#include "engine/backend/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/rect_bounds.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

void Describe(const Renderer& renderer, DrawItem& item) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        if (sprite->spriteName().empty()) return;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = sprite->spriteName();
        item.pose = sprite->pose();
        item.worldRect = item.pose.Bounds();
        item.color = sprite->color();
        item.maskInteraction = sprite->maskInteraction();
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        item.lineTriangles = line->WorldTriangles();
        if (item.lineTriangles.empty()) return;
        item.kind = DrawItem::Kind::Line;
        item.worldRect = BoundsOf(item.lineTriangles);
        item.color = line->color();
    }
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const World& world) {
    std::vector<DrawItem> items;
    world.ForEachNode([&](Node& node) {
        if (!node.activeInHierarchy()) return;
        for (Renderer* r : node.GetComponents<Renderer>()) {
            if (!r->enabled()) continue;
            DrawItem& item = items.emplace_back();
            item.renderer = r;
            item.sortingOrder = r->sortingOrder();
            item.worldZ = node.transform().position().z;
            Describe(*r, item);
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.worldZ > b.worldZ;
    });
    return items;
}

}  // namespace engine
