/*
 * Ranks the items resting on each floor by world y, turns the rank into a z offset from the floor,
 * then does the same inside containers. Sort drives the pass: it prunes a floor's list, takes a
 * ranked snapshot from ByHeight and hands it to LayOutInFront. Floors come first because a
 * container's contents take their depth from the z that container was just given.
 */
#include "game/rooms/room_draw_order.h"

#include <algorithm>

#include "game/framework/transform_extensions.h"
#include "game/rooms/item.h"

namespace game {

namespace {

constexpr float kFloorDepthStep = 0.1f;  // between items resting on one floor

// A container holding a cone that does not rest in another cone orders its items itself.
bool HoldsLooseCone(const Item& container) {
    // Empty references are passed over, and a cone without a holder counts as loose.
    return std::any_of(container.itemPutOns.begin(), container.itemPutOns.end(),
                       [](const engine::Ref<Item>& r) {
                           const Item* cone = r.get();
                           const Item* holder = cone ? cone->itemContain() : nullptr;
                           return cone && cone->type == ItemType::CreamCone &&
                                  !(holder && holder->type == ItemType::CreamCone);
                       });
}

}  // namespace

std::vector<Item*> RoomDrawOrder::ByHeight(const std::vector<engine::Ref<Item>>& list) {
    std::vector<Item*> order;
    order.reserve(list.size());
    for (const engine::Ref<Item>& resting : list)
        if (Item* item = resting.get()) order.push_back(item);
    // A stable sort keeps equal heights from trading depths while the list order stays the same.
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
        return a->transform().position().y > b->transform().position().y;
    });
    return order;
}

void RoomDrawOrder::LayOutInFront(const Item& under, const std::vector<Item*>& order, float step) {
    // With z 5 and step 0.1, three items get 4.9, 4.8 and 4.7.
    const float z = under.transform().position().z;
    for (size_t rank = 0; rank < order.size(); ++rank)
        TransformExtensions::SetZ(order[rank]->transform(),
                                  z - step * static_cast<float>(rank + 1));
}

void RoomDrawOrder::Sort(const std::vector<Item*>& floors) {
    for (Item* floor : floors) {
        if (!floor) continue;
        auto& list = floor->itemPutOns;
        // The parenting loop at the end dereferences this list unchecked, so empty entries must go
        // first.
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const engine::Ref<Item>& r) { return !r; }),
            list.end());
        const std::vector<Item*> order = ByHeight(list);
        LayOutInFront(*floor, order, kFloorDepthStep);
        for (Item* item : order) {
            if (item->amountLimit != 1) {
                item->SortItem(item->itemPutOns);
                for (const engine::Ref<Item>& inner : item->itemPutOns)
                    if (inner && inner->amountLimit != 1) inner->SortItem(inner->itemPutOns);
            }
            // Comes after SortItem so that these depths replace the ones it gave.
            if (item->contain && HoldsLooseCone(*item))
                LayOutInFront(*item, ByHeight(item->itemPutOns), Item::kDepthStep);
        }
        for (const engine::Ref<Item>& resting : list)
            resting->node().SetParent(&floor->node(), true);
    }
}

}  // namespace game
