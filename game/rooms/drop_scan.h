#pragma once
// The choosing half of a drop: one ray straight down from the item let go, then its hits in
// order of distance, each tested in a fixed order until one accepts the item. The result is the
// item's selected hit (and floor hit); what the scan cannot leave to the fall it settles itself:
// a hanger, a hand or a mouth taking the item, a machine taking it, a character going through a
// door, a garment changing a character's clothes.
//
//   DropScan scan(item, nullptr, nullptr);
//   if (scan.Run() == DropScan::Outcome::Fall) ...   // land on item.selectedHit()
//
// The item must already be out of its container (Item::ResetItem). The hits run through the
// layers of FactoryConfig::layerMaskInteract (every layer without the asset). Main thread only.

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/raycast_hit_2d.h"
#include "game/rooms/item_machine.h"

namespace game {

class Item;
class RoomCharacter;

class DropScan {
public:
    enum class Outcome {
        Fall,  // the item falls to its selected hit (none chosen: the room's floor)
        End,   // the drop ended in the scan; nothing falls
    };

    // The ray is cast this far down from the item.
    static constexpr float kRayLength = 10;

    // itemStack1 and itemStack2 are the hot-dog stand's trays, or nullptr.
    DropScan(Item& item, Item* itemStack1, Item* itemStack2);
    DropScan(const DropScan&) = delete;  // works on one item
    DropScan& operator=(const DropScan&) = delete;

    // Casts the ray, chooses, and ends the effects the drop ends.
    Outcome Run();

    // The item a hit belongs to: the Item on the parent of the hit collider's node, or nullptr.
    [[nodiscard]] static Item* ItemOf(const engine::RaycastHit2D& hit);

private:
    // What a hit's tests decided.
    enum class Action {
        Continue,   // the next test of this hit
        Skip,       // the next hit
        Note,       // this hit for now; the next hit may replace it
        Take,       // this hit; the scan ends
        TakeFloor,  // the floor hit; the scan ends
        Stop,       // the scan ends with what is chosen
        End,        // the drop ends
    };

    void Probe();
    [[nodiscard]] Action Test(const engine::RaycastHit2D& hit);
    // The tests for items other than characters and pets, then those for characters and pets.
    [[nodiscard]] Action TestObject(const engine::RaycastHit2D& hit, Item& target, bool inside);
    [[nodiscard]] Action TestGarment(const engine::RaycastHit2D& hit, Item& target, bool inside);
    [[nodiscard]] Action TestHand(const engine::RaycastHit2D& hit, Item& target, bool inside);
    [[nodiscard]] Action TestMouth(Item& target, bool inside);
    [[nodiscard]] Action TestCharacter(const engine::RaycastHit2D& hit, Item& target, bool inside);
    [[nodiscard]] Action TestSittable(Item& target);
    // A garment released inside a character that is in the room.
    [[nodiscard]] Action DressCharacter(Item& target, RoomCharacter& character);
    // The machine under the item at one of its steps, as an action.
    [[nodiscard]] Action AskMachine(Item& target, DropStep step, bool inside);

    // Whether target is the item itself, rests in it, or lies anywhere below it.
    [[nodiscard]] bool IsWithinItem(const Item& target) const;

    Item& _item;
    Item* _itemStack1;
    Item* _itemStack2;
    ItemMachine* _machine;      // the item's own hooks, or nullptr
    RoomCharacter* _character;  // when the item is a character or pet
    engine::Vec2 _origin;       // where the ray starts: the item's position
    std::vector<engine::RaycastHit2D> _hits;
    // Effects the drop ends, ended once after the choice.
    bool _fold = false;       // the garment folds
    bool _endEffect = false;  // the spray or dispenser stops
};

}  // namespace game
