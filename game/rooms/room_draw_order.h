#pragma once
// The room's depth layout along the containment tree, as the room controller runs it when the
// room starts and after every drop: within one sorting order, a smaller world z is drawn in
// front.
//
//   - the items resting on a floor get z = floor z - 0.1 x (rank + 1), rank 0 the highest
//     (largest world y; equal heights keep their list order), so lower items are in front;
//   - the items resting in a container get z = container z - 0.001 x (rank + 1), ranked the same
//     way (Item::SortItem), so a container's contents are in front of it;
//   - every resting item becomes a child of its floor or container.

#include <vector>

#include "engine/core/object.h"

namespace game {

class Item;

class RoomDrawOrder {
public:
    // Lays out every floor in `floors` (empty entries of their lists are removed).
    static void Sort(const std::vector<Item*>& floors);

    // The items of a list, highest first; equal heights keep their list order.
    [[nodiscard]] static std::vector<Item*> ByHeight(const std::vector<engine::Ref<Item>>& list);
    // Gives the items, in that order, world z = under's z - step x (rank + 1).
    static void LayOutInFront(const Item& under, const std::vector<Item*>& order, float step);
};

}  // namespace game
