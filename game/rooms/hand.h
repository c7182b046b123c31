#pragma once
// One hand of a room character, on a child node whose collider is tagged "Hand": it holds one
// item, as a child of its node, placed by the item's kind (an umbrella held up, a yo-yo hanging
// down, anything else just in front of the palm).
//
//   {"name": "HandLeft", "tag": "Hand", "layer": "Interact",
//    "components": [{"type": "Hand", "isLeft": true}, {"type": "CircleCollider2D", "radius": 0.3}]}

#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
}

namespace game {

class Item;

class Hand final : public MonoCached {
public:
    // Just in front of the hand.
    static constexpr float kHeldDepth = -0.0002f;

    bool isLeft = false;

    // What it holds, or nullptr.
    [[nodiscard]] Item* item() const { return _item.get(); }
    // Holds the item: its child, placed for its kind; a toy reacts (held_toy.h).
    void HoldItem(Item& item);
    // Lets go of it (it stays where it is).
    void Clear() { _item = nullptr; }

private:
    engine::Ref<Item> _item;
};

void ReadHandFields(Hand& self, const engine::FieldReader& in);

}  // namespace game
