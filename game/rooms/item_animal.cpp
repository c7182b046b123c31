/*
 * Gives a pet its poses, its drop on a first visit, its meals and its saved state. Idle, Sit, Lay
 * and Restore write _characterState, and CheckCharacterState plays the matching idle animation, on
 * the first frame and again when a meal ends. The drop animations leave that field alone, so a
 * lasting change of pose needs one of the setters too. The animation component is found in Awake,
 * so Restore can use it before Start; when it is missing the pet works without animating.
 */
#include "game/rooms/item_animal.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "game/framework/game_variables.h"
#include "game/rooms/character_animation_in_room.h"
#include "game/rooms/controller.h"
#include "game/rooms/room_sounds.h"

namespace game {

namespace {
// Where food goes in a pet's mouth, locally.
constexpr engine::Vec3 kInMouth{0, -0.5f, 0};
}  // namespace

void ItemAnimal::Awake() {
    Item::Awake();
    // Before the first frame: a restored pet plays its saved animation at once.
    _animationCharacter = node().GetComponentInChildren<CharacterAnimationInRoom>(true);
}

void ItemAnimal::Start() {
    Init();
    // Both conditions are read when the 0.2 seconds are over, not when the call is set up, so a
    // change in between still counts.
    _twFirstFall = engine::Tweens::DelayedCall(kFirstVisitFallDelay, [this] {
                       if (Controller::openFirstRoom && fall) Fall(nullptr, nullptr, false);
                   }).SetTarget(*this);
}

void ItemAnimal::OnDestroy() {
    // Both callbacks hold a bare pointer to this pet, so they are stopped before it goes.
    _twEat.Kill();
    _twFirstFall.Kill();
    Item::OnDestroy();
}

void ItemAnimal::Init() {
    SetRender(0, false);
    _animationCharacter = node().GetComponentInChildren<CharacterAnimationInRoom>(true);
    CheckCharacterState();
}

CharacterAnimationInRoom* ItemAnimal::animationCharacter() const {
    return _animationCharacter.get();
}

void ItemAnimal::CheckCharacterState() {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    if (!animation) return;
    switch (_characterState) {
        case CharacterState::Idle:
            animation->PlayIdle();
            return;
        case CharacterState::Sit:
            animation->PlayIdleSit();
            return;
        case CharacterState::Lay:
            animation->PlayIdleLay();
            return;
    }
    // Each case returns, so only a value outside the three poses gets here.
    engine::Log::Error("ItemAnimal: no pose " + std::to_string(static_cast<int>(_characterState)));
}

void ItemAnimal::PlayDropSit() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayDropSit();
}

void ItemAnimal::PlayDropLay() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayDropLay();
}

void ItemAnimal::PlayDropStand() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get())
        animation->PlayDropStandToIdle();
}

void ItemAnimal::Idle() {
    _characterState = CharacterState::Idle;
    CheckCharacterState();
}

void ItemAnimal::Sit() {
    _characterState = CharacterState::Sit;
    CheckCharacterState();
}

void ItemAnimal::Lay() {
    _characterState = CharacterState::Lay;
    CheckCharacterState();
}

void ItemAnimal::SetMask(engine::SpriteMaskInteraction interaction) {
    if (auto* view = node().GetComponentInChildren<engine::SkeletonAnimation>(true))
        view->SetMaskInteraction(interaction);
}

void ItemAnimal::Eat(Item& item) {
    item.SetRender(1101, false);
    item.node().SetParent(mouth.get() ? mouth.get() : &node(), true);
    item.transform().SetLocalPosition(kInMouth);
    // The food may be destroyed by something else within the second; the Ref then gives null and
    // the callback does nothing.
    engine::Ref<Item> food(&item);
    engine::Tweens::DelayedCall(kEatGone, [food] {
        if (Item* eaten = food.get()) eaten->node().Destroy();
    }).SetTarget(*this);
    // A second meal cancels the first one's return to the pose, which would cut the new eating
    // animation short: meals at 0 s and 2 s bring the pose back at 4.6 s, not at 2.6 s.
    _twEat.Kill();
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayEat();
    RoomSounds::PlayOnce(&FactorySound::eatSound);
    _twEat =
        engine::Tweens::DelayedCall(kEatPose, [this] { CheckCharacterState(); }).SetTarget(*this);
}

void ItemAnimal::OnPicked() {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    if (animation) animation->PlayDrag();
    if (GameVariables* variables = GameVariables::instance())
        variables->CharacterAnimation = animation;
}

std::string ItemAnimal::nameAnim() const {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    return animation ? animation->currentAnimation() : std::string();
}

void ItemAnimal::Restore(const CharacterInRoomData& record) {
    _characterState = record.characterState;
    _characterInRoomData = record;
    // A record without an animation name starts none here; Init poses the pet from the state on
    // the first frame.
    if (!record.nameAnim.empty()) {
        if (CharacterAnimationInRoom* animation = _animationCharacter.get())
            animation->PlayLooped(record.nameAnim);
    }
}

void ReadItemAnimalFields(ItemAnimal& self, const engine::FieldReader& in) {
    ReadItemFields(self, in);
    in("mouth", self.mouth);
    in("petName", self.pet);
}

REGISTER_COMPONENT(ItemAnimal, &ReadItemAnimalFields);

}  // namespace game
