#pragma once
// What items and drops ask of the room they are in: the room controller's side. The controller
// derives from this beside its component base and registers itself while it lives:
//
//   class Controller : public MonoSingleton<Controller>, public ItemRoom {
//       void Awake() override { ...; RegisterRoom(*this); }
//       void OnDestroy() override { UnregisterRoom(*this); ... }
//   };
//
// Without a registered room, drops land on the floor item their ray found, nothing bounds the
// landing height from below, and the controller's own steps are left out.

#include "engine/core/object.h"

namespace engine {
class Component;
class Template;
}  // namespace engine

namespace game {

class Item;

class ItemRoom {
public:
    // The registered room, or nullptr.
    [[nodiscard]] static ItemRoom* current();

    // The room's main floor: bin contents and drops that chose nothing land on it.
    [[nodiscard]] virtual Item* floor() const = 0;
    // The lowest landing height of items; the selection bar's threshold.
    [[nodiscard]] virtual float minYItem() const = 0;
    // The character selection bar is open.
    [[nodiscard]] virtual bool selectTabChar() const = 0;
    // Whether the controller stays in item-drag mode after the drop.
    virtual void SetSelectItem(bool selectItem) = 0;
    // A character released inside a door goes through it: touches stop, the elevator rides or
    // the character idles, it lets go of what it holds and leaves, the loading cover comes up,
    // its record moves to the target room, and the room changes.
    virtual void CharacterThroughDoor(Item& character) = 0;
    // A drop chose nothing: the racing machine, when the room has one, lets its player go.
    virtual void ReleaseRacingPlayer() = 0;
    // An item made from a template while the room plays (a second garment a character took
    // off) joins the room's items: it is saved with them and made again when the room opens.
    virtual void AddItem(Item& item, const engine::Template& madeFrom) = 0;

protected:
    ItemRoom() = default;
    ItemRoom(const ItemRoom&) = delete;  // registered by identity
    ItemRoom& operator=(const ItemRoom&) = delete;
    virtual ~ItemRoom() = default;

    // self is the component that derives from this; the newest registration wins.
    void RegisterRoom(engine::Component& self);
    // Only the registered room unregisters.
    void UnregisterRoom(engine::Component& self);

private:
    static inline engine::Ref<engine::Component> s_component;
    static inline ItemRoom* s_room = nullptr;
};

}  // namespace game
