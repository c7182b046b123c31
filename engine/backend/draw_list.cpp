/*
 * Flattens the world's active nodes into draw items and sorts them into drawing order.
 * CollectDrawList fills the fields every item of a renderer shares, then AddSkeletonParts copies
 * that base once per attachment, or Describe completes a single item for a sprite or a line. Items
 * are appended in the order the nodes are visited, and the stable sort at the end relies on that
 * order to settle ties.
 */
#include "engine/backend/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/rect_bounds.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine {
namespace {

void Describe(const Renderer& renderer, DrawItem& item) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        // Returning here leaves the kind at Nothing, so the renderer still has its item in the
        // list.
        if (sprite->spriteName().empty()) return;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = sprite->spriteName();
        item.pose = sprite->pose();
        item.worldRect = item.pose.Bounds();
        item.color = sprite->color();
        item.maskInteraction = sprite->maskInteraction();
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        item.lineTriangles = line->WorldTriangles();
        // Checked before the kind is set and the bounds are taken, so a line without triangles
        // stays Nothing.
        if (item.lineTriangles.empty()) return;
        item.kind = DrawItem::Kind::Line;
        item.worldRect = BoundsOf(item.lineTriangles);
        item.color = line->color();
    }
}

// A skeleton draws one sprite item per attachment, in slot order; answers false when it shows
// none (it is then one item that draws nothing).
bool AddSkeletonParts(const SkeletonAnimation& skeleton, const DrawItem& base,
                      std::vector<DrawItem>& items, std::vector<SkeletonPart>& parts) {
    // CollectDrawList passes the same vector for each skeleton, so the previous one's parts have
    // to go first.
    parts.clear();
    skeleton.CollectParts(parts);
    for (SkeletonPart& part : parts) {
        DrawItem& item = items.emplace_back(base);
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = std::move(part.sprite);
        item.pose = part.pose;
        item.worldRect = part.pose.Bounds();
        item.color = part.color;
        item.maskInteraction = skeleton.maskInteraction();
    }
    return !parts.empty();
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const World& world) {
    std::vector<DrawItem> items;
    std::vector<SkeletonPart> parts;
    world.ForEachNode([&](Node& node) {
        if (!node.activeInHierarchy()) return;
        for (Renderer* r : node.GetComponents<Renderer>()) {
            if (!r->enabled()) continue;
            DrawItem base;
            base.renderer = r;
            base.sortingOrder = r->sortingOrder();
            base.worldZ = node.transform().position().z;
            if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(r))
                if (AddSkeletonParts(*skeleton, base, items, parts)) continue;
            DrawItem& item = items.emplace_back(std::move(base));
            Describe(*r, item);
        }
    });
    // Stability matters: a skeleton's parts share one order and z, and a plain sort could shuffle
    // their slots. Items with (order, z) of (1, 9), (0, 2) and (0, 5) come out as (0, 5), (0, 2),
    // (1, 9).
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.worldZ > b.worldZ;
    });
    return items;
}

}  // namespace engine
