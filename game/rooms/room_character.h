#pragma once
// What drops ask of the characters and pets in a room. ItemCharacter and ItemAnimal derive from
// Item and from this; the drop finds it by casting the item:
//
//   class ItemCharacter : public Item, public RoomCharacter { ... };
//
// Pets answer inRoom() true and have no hands, garments or selection bar.
//
// The room controller saves and restores characters through the record hooks below: a character
// owns the fields of its record that describe it (id, skinType, characterData, characterState,
// isEquipSuitTech, nameAnim); the controller owns where it is (position, scale, container, seat,
// held items).

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/persistence/character_in_room_data.h"
#include "game/rooms/pet_name.h"

namespace engine {
class Node;
}

namespace game {

class Costume;
class Item;

// What a garment released inside a character did to it.
struct GarmentChange {
    // The character takes no garment (it wears the tech suit): the drop skips that hit.
    bool refused = false;
    // The costumes the character took off; none: the garment vanished into the character.
    engine::Ref<Costume> costumeChange1;
    engine::Ref<Costume> costumeChange2;
    // The colour the character wore the first one in, and its name for the log.
    engine::Color colorOld;
    std::string costumeName;
};

class RoomCharacter {
public:
    // Stands in the room; false while it sits on the selection bar.
    [[nodiscard]] virtual bool inRoom() const = 0;
    // Taken off the selection bar (true), or leaving the room through a door (false).
    virtual void SetInRoom(bool inRoom) = 0;

    // Landing animations, on track 0: onto a seat or slide, onto a bed, onto its feet (a pet's
    // goes on to idle).
    virtual void PlayDropSit() = 0;
    virtual void PlayDropLay() = 0;
    virtual void PlayDropStand() = 0;
    // Poses.
    virtual void Idle() = 0;
    virtual void Sit() = 0;
    virtual void Lay() = 0;
    // Which sprite masks its skeletal view draws through.
    virtual void SetMask(engine::SpriteMaskInteraction interaction) = 0;

    // The items in its left and right hands (nullptr for an empty hand).
    [[nodiscard]] virtual std::array<Item*, 2> heldItems() const = 0;
    // Whether a node tagged "Hand" of this character is its left hand.
    [[nodiscard]] virtual bool IsLeftHand(const engine::Node& hand) const = 0;
    [[nodiscard]] virtual bool IsHandEmpty(bool left) const = 0;
    // Takes item into that hand (the item becomes its child and rests in it).
    virtual void Hold(Item& item, bool left) = 0;
    // Eats item from its mouth; the item is gone afterwards.
    virtual void Eat(Item& item) = 0;
    // A garment released inside its body: takes off what the garment replaces, puts the garment
    // on and refreshes itself.
    virtual GarmentChange Dress(Item& garment) = 0;
    // Dropped below the room onto the open selection bar: it leaves the room, its record joins
    // the free-style characters and the character spawner puts it back on the bar.
    virtual void ReturnToSelectionBar() = 0;
    // A finger or a door takes a held item out of its hand; the hand is empty afterwards.
    virtual void ReleaseHeld(const Item& item) = 0;

    // ---- Picked up by a finger ----
    // Plays its drag animation and becomes the character whose emoji buttons act.
    virtual void OnPicked() = 0;
    // The voice a pet plays when pressed (asked of pets only).
    [[nodiscard]] virtual PetName petName() const = 0;

    // ---- Its room record ----
    [[nodiscard]] virtual int id() const = 0;
    [[nodiscard]] virtual SkinType skinType() const = 0;
    // Its outfit record; the save stores this very object.
    [[nodiscard]] virtual std::shared_ptr<CharacterData> characterData() const = 0;
    [[nodiscard]] virtual CharacterState characterState() const = 0;
    [[nodiscard]] virtual bool isEquipSuitTech() const = 0;
    // The animation playing on track 0 of its skeletal view, or "".
    [[nodiscard]] virtual std::string nameAnim() const = 0;
    // The record it was restored from or last saved into.
    [[nodiscard]] virtual const CharacterInRoomData& characterInRoomData() const = 0;
    // Becomes the character of a record: takes its id, skin type, state and suit flag and keeps
    // the record, plays its animation looped on track 0 when it names one, resets its skin,
    // puts on the record's costumes and colours (the body size sets the node's scale) and
    // refreshes itself.
    virtual void Restore(const CharacterInRoomData& record) = 0;
    // Remembers the record it was just saved into.
    virtual void SetCharacterInRoomData(const CharacterInRoomData& record) = 0;
    // A character the designer placed in the room, on the room's first visit: it becomes a user
    // character and puts on the default costumes of its skin type.
    virtual void DressFirstVisit() = 0;

protected:
    RoomCharacter() = default;
    RoomCharacter(const RoomCharacter&) = delete;  // part of a component
    RoomCharacter& operator=(const RoomCharacter&) = delete;
    virtual ~RoomCharacter() = default;
};

}  // namespace game
