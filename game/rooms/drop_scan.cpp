/*
 * Decides where an item that was let go ends up. Run has Probe cast the ray and remember a floor
 * hit, then passes the hits in turn to Test until one of them ends the scan. Test applies the
 * general rules and hands over to TestObject or TestCharacter, which put questions to the target's
 * machine at set steps and may settle the drop themselves. Choices go straight into the item's
 * _selectedHit, while folding and stopping an effect are only flagged during the loop and carried
 * out by Run after it.
 */
#include "game/rooms/drop_scan.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "game/framework/factory_config.h"
#include "game/rooms/item.h"
#include "game/rooms/item_room.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_garment.h"

namespace game {

namespace {

constexpr engine::Vec2 kDown{0, -10};
// More than this many items on the first stacking tray send food to the second.
constexpr size_t kStackTrayFull = 4;
// Deeper than any room nests its containers; bounds a walk up a damaged chain.
constexpr int kMaxNesting = 64;

// A null item counts as not switched off, so callers can pass an optional itemOnOff directly.
// Without onOff an item is not treated as closed, whatever its isOn says.
bool IsSwitchedOff(const Item* item) {
    return item && item->onOff && !item->dataStatus->isOn;
}

// Empty references in itemPutOns take up no room: five entries of which one is empty count as 4.
size_t CountResting(const Item& container) {
    return static_cast<size_t>(std::count_if(container.itemPutOns.begin(),
                                             container.itemPutOns.end(),
                                             [](const engine::Ref<Item>& r) { return bool(r); }));
}

}  // namespace

// Only the direct parent is asked, so a collider on its item's own node, or two levels below it,
// is not matched to that item. Callers have to expect null.
Item* DropScan::ItemOf(const engine::RaycastHit2D& hit) {
    engine::Node* node = hit.node();
    engine::Node* parent = node ? node->parent() : nullptr;
    return parent ? parent->GetComponent<Item>() : nullptr;
}

// The item and the trays are held by reference and pointer, so they must outlive the scan.
DropScan::DropScan(Item& item, Item* itemStack1, Item* itemStack2)
    : _item(item),
      _itemStack1(itemStack1),
      _itemStack2(itemStack2),
      _machine(item.machine()),
      _character(item.character()) {}

DropScan::Outcome DropScan::Run() {
    Probe();
    Outcome outcome = Outcome::Fall;
    for (const engine::RaycastHit2D& hit : _hits) {
        const Action action = Test(hit);
        // At this level Continue has no further test to go on to, so it is treated like Skip.
        if (action == Action::Skip || action == Action::Continue) continue;
        if (action == Action::Note) {
            // A noted hit is provisional and the last one noted wins: Note, Note, Take selects the
            // third hit, while Note, Skip to the end of the list keeps the first.
            _item._selectedHit = hit;
            continue;
        }
        // Stop matches none of these three lines: the test that returned it has either set
        // _selectedHit itself or leaves an earlier choice standing.
        if (action == Action::Take) _item._selectedHit = hit;
        // This replaces a hit noted earlier. If the ray met no floor, _hitFloor is still the
        // default hit and the selection becomes empty.
        if (action == Action::TakeFloor) _item._selectedHit = _item._hitFloor;
        if (action == Action::End) outcome = Outcome::End;
        break;
    }
    // Once, after the choice: a hit passed over must not fold or stop anything again.
    if (_fold) {
        if (auto* garment = dynamic_cast<RoomGarment*>(&_item)) garment->Fold(true);
    }
    if (_endEffect && _machine) _machine->EndEffect();
    return outcome;
}

// ---- Probe --------------------------------------------------------------------------------------

void DropScan::Probe() {
    // Nothing of an earlier drop is kept: a stale hit would land the item where that one did.
    _item._selectedHit = {};
    _item._hitFloor = {};
    _origin = _item.transform().position().xy();
    const FactoryConfig* config = FactoryConfig::instance();
    const engine::LayerMask mask = config ? config->layerMaskInteract() : engine::kAllLayers;
    _item.world().System<engine::Physics2D>().RaycastAll(_origin, kDown, kRayLength, mask, _hits);
    // There is no break, so with several floors on the ray the last one, farthest down, is kept.
    for (const engine::RaycastHit2D& hit : _hits) {
        const Item* target = ItemOf(hit);
        if (target && target->floor) _item._hitFloor = hit;
    }
}

// ---- Scan ---------------------------------------------------------------------------------------

DropScan::Action DropScan::Test(const engine::RaycastHit2D& hit) {
    // The order of the tests matters. AskMachine and the helpers can act on the item, so the rules
    // about loops, doors and pots have to come before the first of those calls.
    engine::Node* hitNode = hit.node();
    // The item's own colliders, and everything it carries.
    if (!hitNode || hitNode == &_item.node() || hitNode->IsChildOf(_item.node()))
        return Action::Skip;
    // A collider that belongs to no item.
    Item* target = ItemOf(hit);
    // A collider without an item stops the scan instead of being passed over, so nothing lower on
    // the ray is considered.
    if (!target) return Action::TakeFloor;
    // Never into itself or anything resting in it: the tree would close into a loop.
    if (IsWithinItem(*target)) return Action::Skip;
    // The item counts as inside a collider when the hit point is exactly where the ray began. For
    // an item let go at (2, 3), a hit at (2, 3) is inside and one at (2, 2.4) is not.
    const bool inside = hit.point == _origin;

    // Doors take only characters outside the House; plants only grow in pots.
    ItemMachine* targetMachine = target->machine();
    // Only ItemType::Character is exempt, so pets are held to this rule too. Without an active
    // scene the door is passed over.
    if (_item.type != ItemType::Character && hitNode->CompareTag("ChangeScene")) {
        const engine::Scene* scene = _item.world().activeScene();
        if (!scene || scene->name() != "House") return Action::Skip;
    }
    const bool targetIsPot = targetMachine && targetMachine->isPlantPot();
    if (_machine && _machine->isPlantPot() && targetIsPot) return Action::Skip;
    // This covers floors as well, so a seed with no pot beneath it can finish the scan with
    // nothing selected.
    if (_machine && _machine->isTreeSeed() && !targetIsPot) return Action::Skip;

    const bool isFruit = _machine && _machine->isFruit();
    // The packing machine takes fruits only.
    if (target->type == ItemType::MachineFruitPack) {
        if (!isFruit) return Action::Skip;
        // A Continue verdict sends the fruit on through the remaining tests, where the pack is
        // treated like other targets.
        if (Action a = AskMachine(*target, DropStep::FruitPack, inside); a != Action::Continue)
            return a;
    }
    // Trays of the makers.
    if (target->type == ItemType::TrayFruitMaker) {
        const bool topping = _item.type == ItemType::CreamDrop && _machine && _machine->isTopping();
        if (!isFruit && !topping) return Action::Skip;
    }
    if (target->type == ItemType::StackTray && _item.type != ItemType::TrayFruitMaker)
        return Action::Skip;
    // A full container.
    if (target->amountLimit > 0 &&
        CountResting(*target) >= static_cast<size_t>(target->amountLimit)) {
        // A limit of zero or less means no limit. With a limit of 3, two resting items still let a
        // third in, and three make the scan pass the target over.
        engine::Log::Info("Limited");
        return Action::Skip;
    }
    // The hot-dog stand's stacking trays.
    if (_itemStack1 && target == _itemStack1 && CountResting(*_itemStack1) > kStackTrayFull) {
        // Five resting items make a tray full, since the count must exceed 4. If both trays are
        // full the item goes to the floor; otherwise only the first is passed over, and the second
        // is reached if it lies on the ray.
        if (_itemStack2 && CountResting(*_itemStack2) > kStackTrayFull) return Action::TakeFloor;
        return Action::Skip;
    }
    // The play room's coin slot.
    if (Action a = AskMachine(*target, DropStep::CoinSlot, inside); a != Action::Continue) return a;
    return IsCharacterOrPet(_item.type) ? TestCharacter(hit, *target, inside)
                                        : TestObject(hit, *target, inside);
}

// A helper that returns Continue leaves the decision to the next block, so the order of the blocks
// is their priority: closed containers, rails, garments, machines, hands, mouths, then plain
// landing.
DropScan::Action DropScan::TestObject(const engine::RaycastHit2D& hit, Item& target, bool inside) {
    // Closed containers: the item falls in front of them.
    if (IsSwitchedOff(&target)) return Action::Skip;
    if (IsSwitchedOff(target.itemOnOff.get())) {
        // The draw order is raised only when the switch sits on the separate itemOnOff. A target
        // that is itself switched off is skipped above without this.
        _item.SetRender(100, false);
        return Action::Skip;
    }
    // Hanging rails take only what hangs.
    if (target.contain && target.hang) {
        if (!_item.hang) return Action::Skip;
        // Selected without ending the scan. If a later test of this target returns Skip, the rail
        // stays chosen, because Run does not clear the selection on a Skip.
        _item._selectedHit = hit;
    }
    // Garments.
    if (_item.type == ItemType::Clothes) {
        if (Action a = TestGarment(hit, target, inside); a != Action::Continue) return a;
    }
    // Machines that take things.
    if (Action a = AskMachine(target, DropStep::FruitTray, inside); a != Action::Continue) return a;
    if (Action a = AskMachine(target, DropStep::CoffeeMachine, inside); a != Action::Continue)
        return a;
    // Unlike the steps around it, this asks the dropped item's own machine and not the target's.
    if (_machine && _machine->FallIntoBalloonArea()) return Action::End;
    if (Action a = AskMachine(target, DropStep::IceCreamMachine, inside); a != Action::Continue)
        return a;
    // The spray or dispenser stops (after the scan).
    if (_item.type == ItemType::Flow || _item.type == ItemType::Piece) _endEffect = true;
    // Hands and mouths.
    if (_item.hold && hit.node()->CompareTag("Hand")) {
        if (Action a = TestHand(hit, target, inside); a != Action::Continue) return a;
    }
    if (_item.eat && hit.node()->CompareTag("Mouth")) {
        if (Action a = TestMouth(target, inside); a != Action::Continue) return a;
    }
    // Whatever lies in a bin is no place to land.
    if (target.dataStatus->onBin) return Action::TakeFloor;
    // A container large enough, else anything below for now.
    if (target.contain && _item.size <= target.size) return Action::Take;
    // An item of size 3 over a container of size 2 ends here: the hit is kept as a fallback while
    // the scan looks further down. Equal sizes fit and are taken above.
    return Action::Note;
}

// Handles a garment over a hanger, over a character and over anything else. _fold follows the last
// hit that settled it, so an earlier request to fold can still be cancelled by a hanger or a
// character lower in the list.
DropScan::Action DropScan::TestGarment(const engine::RaycastHit2D& hit, Item& target, bool inside) {
    engine::Node& hitNode = *hit.node();
    if (hitNode.CompareTag("Hanger") && !_item.accessory) {
        // A hanger takes the garment only when it is let go right inside it. One met farther down
        // is just a provisional landing place, and the garment folds for the fall.
        if (!inside) {
            engine::Log::Info("clothes dis large");
            _fold = true;
            return Action::Note;
        }
        // Set before Hanger is called, so the garment already names its container there.
        _item._itemContain = &target;
        if (auto* garment = dynamic_cast<RoomGarment*>(&_item)) garment->Hanger(target);
        _fold = false;
        return Action::End;
    }
    if (hitNode.CompareTag("Character")) {
        auto* character = dynamic_cast<RoomCharacter*>(&target);
        if (!character || !character->inRoom()) return Action::Skip;
        if (!inside) {
            engine::Log::Info("clothes dis large character");
            _fold = true;
            return Action::Note;
        }
        return DressCharacter(target, *character);
    }
    // Over other targets a garment folds, and Continue lets TestObject find out whether the target
    // can hold it.
    _fold = true;
    return Action::Continue;
}

// Dress makes the change on the character and reports it. A refusal passes the character over. If
// nothing came off, the item is marked as worn and hidden. Otherwise the same item carries on as
// the clothes that came off.
DropScan::Action DropScan::DressCharacter(Item& target, RoomCharacter& character) {
    const GarmentChange change = character.Dress(_item);
    if (change.refused) return Action::Skip;
    _item._costumeChange1 = change.costumeChange1;
    _item._costumeChange2 = change.costumeChange2;
    // Costume is only declared here: the handle is tested through its object.
    if (!engine::Object::Resolve(change.costumeChange1.id())) {
        engine::Log::Info("char dont wear");
        _item.dataStatus->isWear = true;
        _item.Show(false);
        _fold = false;
        return Action::Stop;
    }
    // The garment becomes the one taken off, falling below the character.
    _item._changeClothes = true;
    _item._posYChar = target.transform().position().y;
    if (auto* garment = dynamic_cast<RoomGarment*>(&_item))
        garment->ChangeCostume(change.costumeChange1, change.colorOld);
    _fold = true;
    // Needed because Stop makes Run keep what is selected: a hit noted earlier would otherwise
    // remain the landing place.
    _item._selectedHit = _item._hitFloor;
    engine::Log::Info("changeClothes: " + change.costumeName);
    return Action::Stop;
}

// A full hand, or a character outside the room, gives Continue, so the item may still land by the
// later tests. A free hand that is merely below the item gives Skip, since a hand takes only what
// is let go inside it.
DropScan::Action DropScan::TestHand(const engine::RaycastHit2D& hit, Item& target, bool inside) {
    auto* character = dynamic_cast<RoomCharacter*>(&target);
    if (!character) return Action::Continue;
    const bool left = character->IsLeftHand(*hit.node());
    if (!character->IsHandEmpty(left) || !character->inRoom()) {
        engine::Log::Info("hand not empty");
        return Action::Continue;
    }
    if (!inside) {
        engine::Log::Info("hand dis large");
        return Action::Skip;
    }
    engine::Log::Info(std::string("hand: ") + (left ? "True" : "False"));
    character->Hold(_item, left);
    _item._handHold = true;
    return Action::End;
}

// A character has to be in the room to eat, an animal does not. Both need the item to be let go
// inside the mouth, and other targets are left to the later tests.
DropScan::Action DropScan::TestMouth(Item& target, bool inside) {
    auto* eater = dynamic_cast<RoomCharacter*>(&target);
    if (!eater) return Action::Continue;
    if (target.type == ItemType::Character && eater->inRoom()) {
        if (!inside) {
            engine::Log::Info("mouth dis large");
            return Action::Skip;
        }
        engine::Log::Info("eat: " + _item.node().name());
    } else if (target.type == ItemType::Animal) {
        if (!inside) return Action::Skip;
    } else {
        return Action::Continue;
    }
    // Marked before the call, so Eat already finds the item flagged.
    _item.dataStatus->isEated = true;
    eater->Eat(_item);
    return Action::End;
}

DropScan::Action DropScan::TestCharacter(const engine::RaycastHit2D& hit, Item& target,
                                         bool inside) {
    // Rides.
    if (_item.type == ItemType::Character) {
        if (Action a = AskMachine(target, DropStep::Ride, inside); a != Action::Continue) return a;
    }
    // Closed things.
    if (IsSwitchedOff(&target)) return Action::Skip;
    // Here itemOnOff counts only for containers, whereas TestObject looks at it for other targets
    // too.
    if (target.contain && IsSwitchedOff(target.itemOnOff.get())) return Action::Skip;
    // Floors.
    if (target.floor) return Action::Take;
    // Doors: a pet stays where it was let go; a character goes through.
    if (hit.node()->CompareTag("ChangeScene")) {
        if (!inside) return Action::Skip;
        if (_item.type == ItemType::Character) {
            if (ItemRoom* room = ItemRoom::current()) room->CharacterThroughDoor(_item);
        }
        return Action::End;
    }
    // Slides, beds and seats.
    if (target.contain) {
        // The first flag set wins: a target with both slide and sit is used as a slide, and no
        // seat is looked for or reserved.
        if (target.slide) {
            if (_character) _character->PlayDropSit();
            return Action::Take;
        }
        if (target.sleep) {
            if (_character) _character->PlayDropLay();
            return Action::Take;
        }
        if (target.sit) {
            if (Action a = TestSittable(target); a != Action::Continue) return a;
        }
    }
    // Dance machines; a seat without a free place for now.
    if (Action a = AskMachine(target, DropStep::DanceMachine, inside); a != Action::Continue)
        return a;
    // A sit target that gave no seat, or that is no container, stays as a fallback. Other items
    // are passed over, so a character does not come to rest on ordinary things.
    return target.sit ? Action::Note : Action::Skip;
}

// Two checks guard a place: the number of characters and pets resting here against the number of
// seats, then the seated flags. With two seats, two sitters send the item to the floor; one sitter
// with both flags set gives Continue, and the caller goes on to the dance machine.
DropScan::Action DropScan::TestSittable(Item& target) {
    const size_t sitting = static_cast<size_t>(
        std::count_if(target.itemPutOns.begin(), target.itemPutOns.end(),
                      [](const engine::Ref<Item>& r) { return r && IsCharacterOrPet(r->type); }));
    if (sitting >= target.seats.size()) {
        engine::Log::Info("full seat");
        return Action::TakeFloor;
    }
    Seat* seat = _item.GetSeatEmpty(target);
    if (!seat) return Action::Continue;
    // Reserved now and not on landing, so the next search already passes this seat by.
    seat->seated = true;
    _item.SetSeat(&target, seat);
    _item._isSeat = true;
    if (_character) _character->PlayDropSit();
    return Action::Take;
}

// A target without a machine has no opinion, so callers can ask without checking first. End
// travels up to Run, where it means that nothing falls.
DropScan::Action DropScan::AskMachine(Item& target, DropStep step, bool inside) {
    ItemMachine* machine = target.machine();
    if (!machine) return Action::Continue;
    switch (machine->OnItemOver(step, _item, inside)) {
        case DropVerdict::Continue:
            return Action::Continue;
        case DropVerdict::Skip:
            return Action::Skip;
        case DropVerdict::End:
            return Action::End;
    }
    return Action::Continue;
}

// ---- Helpers ------------------------------------------------------------------------------------

bool DropScan::IsWithinItem(const Item& target) const {
    // Climbs from the target through its containers. If the item is a tray holding a cup with a
    // spoon in it, a hit on the spoon goes spoon, cup, tray and returns true on the third step.
    const Item* at = &target;
    for (int depth = 0; at && depth < kMaxNesting; ++depth, at = at->itemContain())
        if (at == &_item) return true;
    return false;
}

}  // namespace game
