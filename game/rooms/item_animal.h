#pragma once
// A pet in a room (type Animal): dragged and dropped like a character, it sits, lies and eats,
// but has no hands, wears nothing, never leaves through a door and is always in the room.
//
//   {"type": "ItemAnimal", "itemType": "Animal", "move": true, "size": 1, "petName": "Pet2",
//    "mouth": "@Mouth"}

#include <array>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/rooms/item.h"
#include "game/rooms/room_character.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class CharacterAnimationInRoom;

class ItemAnimal final : public Item, public RoomCharacter {
public:
    static constexpr float kFirstVisitFallDelay = 0.2f;
    // The food disappears after this long; the pose comes back after kEatPose.
    static constexpr float kEatGone = 1;
    static constexpr float kEatPose = 2.6f;

    // ---- Designer fields ----
    engine::Ref<engine::Node> mouth;
    PetName pet = PetName::Pet1;

    void Init() override;
    void CheckCharacterState();
    [[nodiscard]] CharacterAnimationInRoom* animationCharacter() const;

    // ---- RoomCharacter ----
    [[nodiscard]] bool inRoom() const override { return true; }
    void SetInRoom(bool) override {}
    void PlayDropSit() override;
    void PlayDropLay() override;
    // Onto its feet, then idle.
    void PlayDropStand() override;
    void Idle() override;
    void Sit() override;
    void Lay() override;
    void SetMask(engine::SpriteMaskInteraction interaction) override;
    [[nodiscard]] std::array<Item*, 2> heldItems() const override { return {nullptr, nullptr}; }
    [[nodiscard]] bool IsLeftHand(const engine::Node&) const override { return false; }
    [[nodiscard]] bool IsHandEmpty(bool) const override { return false; }
    void Hold(Item&, bool) override {}
    void Eat(Item& item) override;
    GarmentChange Dress(Item&) override { return {.refused = true}; }
    void ReturnToSelectionBar() override {}
    void ReleaseHeld(const Item&) override {}
    void OnPicked() override;
    [[nodiscard]] PetName petName() const override { return pet; }
    [[nodiscard]] int id() const override { return 0; }
    [[nodiscard]] SkinType skinType() const override { return SkinType::Avatar; }
    [[nodiscard]] std::shared_ptr<CharacterData> characterData() const override { return {}; }
    [[nodiscard]] CharacterState characterState() const override { return _characterState; }
    [[nodiscard]] bool isEquipSuitTech() const override { return false; }
    [[nodiscard]] std::string nameAnim() const override;
    [[nodiscard]] const CharacterInRoomData& characterInRoomData() const override {
        return _characterInRoomData;
    }
    void Restore(const CharacterInRoomData& record) override;
    void SetCharacterInRoomData(const CharacterInRoomData& record) override {
        _characterInRoomData = record;
    }
    void DressFirstVisit() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CharacterState _characterState = CharacterState::Idle;
    engine::Ref<CharacterAnimationInRoom> _animationCharacter;
    CharacterInRoomData _characterInRoomData;
    engine::Tween _twEat;
    engine::Tween _twFirstFall;
};

void ReadItemAnimalFields(ItemAnimal& self, const engine::FieldReader& in);

}  // namespace game
