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

namespace game {

class Item;

class RoomDrawOrder {
public:
    // Lays out every floor in `floors` (empty entries of their lists are removed).
    static void Sort(const std::vector<Item*>& floors);
};

}  // namespace game
