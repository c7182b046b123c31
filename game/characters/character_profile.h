#pragma once
// What the character's skin and the selection bar ask of the character component (ItemCharacter
// in rooms), on the skin's node or above it. They find it by casting components:
//
//   class ItemCharacter : public Item, public RoomCharacter, public CharacterProfile { ... };
//
// Names shared with RoomCharacter (id, skinType, Idle) mean the same and are written once.

#include <memory>

#include "game/persistence/character_data.h"
#include "game/persistence/skin_type.h"

namespace engine {
class Node;
}

namespace game {

class CharacterProfile {
public:
    // A default character's id (0: none); only non-zero ids are checked for doubles.
    [[nodiscard]] virtual int id() const = 0;
    virtual void SetId(int id) = 0;
    [[nodiscard]] virtual SkinType skinType() const = 0;
    virtual void SetSkinType(SkinType skinType) = 0;
    // One of the player's own characters (its row of the selection bar).
    [[nodiscard]] virtual bool isCharacterUser() const = 0;
    virtual void SetCharacterUser(bool isCharacterUser) = 0;
    // Keeps the record it was made from; its outfit is saved back into it.
    virtual void SetCharacterData(std::shared_ptr<CharacterData> record) = 0;
    // Its drawing order (what its hands hold is not re-sorted).
    virtual void SetDrawingOrder(int order) = 0;
    // Plays its idle loop.
    virtual void Idle() = 0;
    // Lets go of what its hands hold.
    virtual void ReleaseHands() = 0;
    // Its outfit was put on in full (CharacterSkin::EquipChar): refresh what depends on it.
    virtual void OnOutfitChanged() = 0;

protected:
    CharacterProfile() = default;
    CharacterProfile(const CharacterProfile&) = delete;  // part of a component
    CharacterProfile& operator=(const CharacterProfile&) = delete;
    virtual ~CharacterProfile() = default;
};

// The character component on the node or its nearest ancestor carrying one, or nullptr.
[[nodiscard]] CharacterProfile* FindCharacterProfile(const engine::Node& node);

}  // namespace game
