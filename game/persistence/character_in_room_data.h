#pragma once
// One character placed in a room: who it is, what it wears, where it stands, sits or lies and
// what it holds, by the save keys of the room's items.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/persistence/character_data.h"
#include "game/persistence/skin_type.h"
#include "game/persistence/unknown_fields.h"

namespace game {

// A character's posture. Stored as numbers: never renumber.
enum class CharacterState : int {
    Idle = 0,
    Sit = 1,
    Lay = 2,
};

struct CharacterInRoomData {
    int id = 0;
    SkinType skinType = SkinType::Avatar;
    // The character's outfit record; read back, it is this block's own copy.
    std::shared_ptr<CharacterData> characterData;
    CharacterState characterState = CharacterState::Idle;
    std::string itemContain;  // key of the item it rests on, or empty
    std::string itemHandLeft;
    std::string itemHandRight;
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler angles
    engine::Vec3 scale;
    std::string itemSeat;  // kept; the game never fills it
    int indexSeat = -1;    // seat on a sittable item; -1 for none
    std::string nameAnim;  // the animation playing when saved, or empty
    bool isEquipSuitTech = false;
    UnknownFields unknownFields;

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("skinType", self.skinType);
        visit("characterData", self.characterData);
        visit("characterState", self.characterState);
        visit("itemContain", self.itemContain);
        visit("itemHandLeft", self.itemHandLeft);
        visit("itemHandRight", self.itemHandRight);
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("scale", self.scale);
        visit("itemSeat", self.itemSeat);
        visit("indexSeat", self.indexSeat);
        visit("nameAnim", self.nameAnim);
        visit("isEquipSuitTech", self.isEquipSuitTech);
    }
};

}  // namespace game
