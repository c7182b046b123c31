#pragma once
// What the machines, toys and plants of a room add to an item's switching and to a drop. Their
// item classes derive from Item and from this, overriding only the hooks that concern them; the
// drop finds them by casting the item let go, the item under it, or a container.
//
//   class CashIn : public Item, public ItemMachine {
//       DropVerdict OnItemOver(DropStep step, Item& item, bool inside) override;
//   };
//
// Every hook does nothing (or answers "not concerned") unless overridden.

namespace engine {
class Node;
}

namespace game {

class Item;

// How a press goes on after the machine under the finger had its say.
enum class PressVerdict {
    Continue,  // the controller goes on with the item's kind, pick-up and switching
    End,       // the press ends here, for this frame
};

// How the scan goes on after a machine under the item let go had its say about that hit.
enum class DropVerdict {
    Continue,  // the next tests of this hit
    Skip,      // the next hit
    End,       // the drop ends here, without a fall
};

// The steps of the scan where the machine under the item let go has its say, in scan order.
enum class DropStep {
    FruitPack,        // a fruit over the packing machine: it spawns a fruit bag from the fruit
    CoinSlot,         // any item over a coin slot: a coin inside goes in (End), else Skip
    FruitTray,        // an object over an ice-cream tray: a fruit goes into its fruit slot
    CoffeeMachine,    // an object over a coffee machine: End when it was full and took no cup
    IceCreamMachine,  // an object over the ice-cream machine: it takes an ice-cream tray (End)
    Ride,             // a character over the paid ship ride or the racer: it takes it (End)
    DanceMachine,     // a character over a dance machine: it places the player
};

class ItemMachine {
public:
    // ---- As the item under a finger ----
    // A press on this item (collider is the node of the collider hit, one of its children): a
    // machine's button, tap or toy runs, an elevator button sets the room's target scene.
    virtual PressVerdict OnPressed(engine::Node& /*collider*/) { return PressVerdict::Continue; }
    // The finger that last pressed this item lifted (the hammer swings).
    virtual void OnReleased() {}
    // The Classroom's vending machine, which holds items back (vending) until it releases them.
    [[nodiscard]] virtual bool isVendingMachine() const { return false; }

    // ---- As the item let go ----
    // Before the item leaves its container: a fruit bag or a sprinkler drops its interaction, the
    // piano lets its prize go. True: the item falls on its own (the basketball) and the drop stops.
    virtual bool BeforeDrop() { return false; }
    // Kinds that the tests of other items ask about.
    [[nodiscard]] virtual bool isFruit() const { return false; }
    [[nodiscard]] virtual bool isTopping() const { return false; }
    [[nodiscard]] virtual bool isPlantPot() const { return false; }
    [[nodiscard]] virtual bool isTreeSeed() const { return false; }
    // A balloon cube touching the balloon area falls to the area's drop point instead: true when
    // it did, and the drop ends.
    virtual bool FallIntoBalloonArea() { return false; }
    // The drop ends what the item was doing while held: the spray stops, the dispenser pours no
    // more.
    virtual void EndEffect() {}
    // The landing place is chosen and it is not a hand: an umbrella closes.
    virtual void AfterChoice() {}
    // As the item let go or as its container: the coffee cup and the coffee machine keep their
    // own lists instead of the container's.
    [[nodiscard]] virtual bool keepsOwnList() const { return false; }
    // The fall ended: coins and tickets write their new place into their records.
    virtual void OnLanded() {}

    // ---- As the item under the one let go ----
    // The item let go is over this machine at one of the steps above; `inside` when it was
    // released inside this machine's collider.
    virtual DropVerdict OnItemOver(DropStep /*step*/, Item& /*item*/, bool /*inside*/) {
        return DropVerdict::Continue;
    }

    // ---- As a container or seat owner ----
    // Riders sat down on an item resting in this one: the seesaw re-balances.
    virtual void SetSeesaw() {}
    // As the barber machine of a seat: a character sat down here, or left.
    virtual void SetSlotCharacter(Item& /*character*/) {}
    virtual void RemoveSlotCharacter() {}

    // ---- Switching ----
    // The ice-cream machine: on exactly while its lock is open.
    [[nodiscard]] virtual bool isOnWhenUnlocked() const { return false; }

protected:
    ItemMachine() = default;
    ItemMachine(const ItemMachine&) = delete;  // part of a component
    ItemMachine& operator=(const ItemMachine&) = delete;
    virtual ~ItemMachine() = default;
};

}  // namespace game
