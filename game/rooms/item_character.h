#pragma once
// A person in a room (type Character): dragged and dropped like any item, it lands on its feet,
// sits on seats and slides, lies on beds, holds an item in each hand, eats what is put in its
// mouth, changes clothes when a garment is released on its body, and goes back to the selection
// bar when dropped below the room. Its look is its CharacterSkin (game/characters); what it
// wears is saved in its CharacterData, which follows every change.
//
//   {"type": "ItemCharacter", "itemType": "Character", "move": true, "size": 2,
//    "skinType": "Mother", "inRoom": true, "handLeft": "@HandLeft/Hand",
//    "handRight": "@HandRight/Hand", "mouth": "@Mouth"}
//
// Children: the skeletal view with its CharacterAnimationInRoom and CharacterSkin, a body
// collider tagged "Character", two hands (hand.h) and a mouth collider tagged "Mouth".

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/characters/character_profile.h"
#include "game/persistence/costume_type.h"
#include "game/rooms/item.h"
#include "game/rooms/room_character.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class CharacterAnimationInRoom;
class CharacterSkin;
class Costume;
class Hand;

class ItemCharacter final : public Item, public RoomCharacter, public CharacterProfile {
public:
    // Seconds after its first frame before a designer-placed character drops on a first visit.
    static constexpr float kFirstVisitFallDelay = 0.2f;
    // Eating: the wait before the food shrinks, the shrink, and the return to the pose.
    static constexpr float kEatWait = 0.8f;
    static constexpr float kEatShrink = 1;
    static constexpr float kEatPose = 2.6f;

    // ---- Designer fields ----
    engine::Ref<Hand> handLeft;
    engine::Ref<Hand> handRight;
    engine::Ref<engine::Node> mouth;

    // ---- Operations ----
    void Init() override;
    // Its record follows what it wears: the skin's costume names and colours.
    void GetData();
    // A designer-placed character on a room's first visit puts on its skin type's costumes.
    void CheckSubCharEquipFirst();
    // Shows its pose.
    void CheckCharacterState();
    // Every held item drops, and the hands are empty.
    void ReleaseItemHand();
    // Floats down on a parachute to posY, swinging, then drops and runs `arrived`.
    void FallParachute(float posY, std::function<void()> arrived);

    [[nodiscard]] CharacterAnimationInRoom* animationCharacter() const;
    [[nodiscard]] CharacterSkin* skin() const;
    void SetCharacterState(CharacterState state) { _characterState = state; }

    // ---- CharacterProfile ----
    void SetId(int id) override { _id = id; }
    void SetSkinType(SkinType kind) override { _skinType = kind; }
    [[nodiscard]] bool isCharacterUser() const override { return _isCharacterUser; }
    void SetCharacterUser(bool user) override { _isCharacterUser = user; }
    void SetCharacterData(std::shared_ptr<CharacterData> data) override;
    void SetDrawingOrder(int order) override { SetRender(order, false); }
    void ReleaseHands() override { ReleaseItemHand(); }
    void OnOutfitChanged() override { Init(); }

    // ---- RoomCharacter ----
    [[nodiscard]] bool inRoom() const override { return _inRoom; }
    void SetInRoom(bool inRoom) override { _inRoom = inRoom; }
    void PlayDropSit() override;
    void PlayDropLay() override;
    void PlayDropStand() override;
    void Idle() override;
    void Sit() override;
    void Lay() override;
    void SetMask(engine::SpriteMaskInteraction interaction) override;
    [[nodiscard]] std::array<Item*, 2> heldItems() const override;
    [[nodiscard]] bool IsLeftHand(const engine::Node& hand) const override;
    [[nodiscard]] bool IsHandEmpty(bool left) const override;
    void Hold(Item& item, bool left) override;
    void Eat(Item& item) override;
    GarmentChange Dress(Item& garment) override;
    void ReturnToSelectionBar() override;
    void ReleaseHeld(const Item& item) override;
    void OnPicked() override;
    [[nodiscard]] PetName petName() const override { return PetName::Pet1; }
    [[nodiscard]] int id() const override { return _id; }
    [[nodiscard]] SkinType skinType() const override { return _skinType; }
    [[nodiscard]] std::shared_ptr<CharacterData> characterData() const override {
        return _characterData;
    }
    [[nodiscard]] CharacterState characterState() const override { return _characterState; }
    [[nodiscard]] bool isEquipSuitTech() const override { return _isEquipSuitTech; }
    [[nodiscard]] std::string nameAnim() const override;
    [[nodiscard]] const CharacterInRoomData& characterInRoomData() const override {
        return _characterInRoomData;
    }
    void Restore(const CharacterInRoomData& record) override;
    void SetCharacterInRoomData(const CharacterInRoomData& record) override {
        _characterInRoomData = record;
    }
    void DressFirstVisit() override;

protected:
    void Awake() override;
    // Replaces the item's first-frame step.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend void ReadItemCharacterFields(ItemCharacter& self, const engine::FieldReader& in);

    [[nodiscard]] Hand* HandOf(bool left) const;
    // What comes off for a garment of that type (the first, and a second for a dress), putting
    // on base pants or a base shirt where the garment needs them.
    [[nodiscard]] std::array<Costume*, 2> TakeOffFor(CostumeType garmentType,
                                                     CharacterSkin& look) const;
    // Every costume but the body and face comes off, and the suit's pieces go on.
    void PutOnSuitTech(const std::vector<engine::Ref<Costume>>& pieces, CharacterSkin& look);
    // The second costume a dress took off becomes a garment of its own, dropping beside the
    // first; false when there is no garment template to make it from.
    bool DropSecondGarment(Item& garment, Costume& costume, engine::Color color);

    int _id = 0;
    SkinType _skinType = SkinType::Avatar;
    bool _inRoom = false;
    bool _isEquipSuitTech = false;
    CharacterState _characterState = CharacterState::Idle;
    engine::Ref<CharacterAnimationInRoom> _animationCharacter;
    CharacterInRoomData _characterInRoomData;
    bool _isCharacterUser = false;
    std::shared_ptr<CharacterData> _characterData = std::make_shared<CharacterData>();
    engine::Tween _twEat;
    engine::Tween _twFirstFall;
    engine::Tween _twSwing;
    engine::Tween _twParachute;
};

void ReadItemCharacterFields(ItemCharacter& self, const engine::FieldReader& in);

}  // namespace game
