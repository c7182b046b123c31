/*
 * Runs a character in a room: its poses, hands, meals, clothes, parachute descent and return to
 * the selection bar. _characterState holds the pose and CheckCharacterState plays it. The skin
 * holds what is worn, and GetData copies that into _characterData, the object that is kept and
 * restored. Dress therefore changes the skin first and calls Init afterwards, and Restore dresses
 * the skin from the record before Init reads it back. _inRoom chooses the mask in Update and
 * decides whether Init sets the sorting order and allows the first-visit fall.
 */
#include "game/rooms/item_character.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "game/characters/body_size.h"
#include "game/characters/character_outfit.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/framework/game_events.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/rooms/character_animation_in_room.h"
#include "game/rooms/controller.h"
#include "game/rooms/hand.h"
#include "game/rooms/item_clothes.h"
#include "game/rooms/item_room.h"
#include "game/rooms/room_sounds.h"
#include "game/rooms/selection_bar_records.h"

namespace game {

namespace {

// Where food goes in the mouth, locally.
constexpr engine::Vec3 kInMouth{0, -0.3f, 0};
// The order food gets from SetRender while it is at the mouth. ItemAnimal::Eat passes the same
// number as a literal, so the two change together.
constexpr int kSortEating = 1101;
// The parachute's swing (degrees either way, seconds each way) and its descent.
constexpr float kSwingDegrees = 10;
// One pass from one side to the other; there and back takes 2 seconds.
constexpr float kSwingSeconds = 1;
// Five passes of the swing: from -10 degrees the character is at +10 after 1, 3 and 5 seconds, so
// it arrives tilted and FallParachute has to set it upright.
constexpr float kParachuteSeconds = 5;
// A second garment taken off lands this far beside the first.
constexpr float kSecondGarmentOffset = 0.6f;

// The body and face: a tech suit leaves them on.
bool KeptUnderSuit(CostumeType type) {
    // A type that is not listed comes off under a suit, so a new body or face type has to be added
    // here to stay on.
    switch (type) {
        case CostumeType::Unset:
        case CostumeType::BodySize:
        case CostumeType::Skin:
        case CostumeType::Eye:
        case CostumeType::Eyebrow:
        case CostumeType::Mouth:
        case CostumeType::FaceDecor:
            return true;
        default:
            return false;
    }
}

engine::Color ColorOf(const CharacterSkin& look, CostumeType type) {
    // A type without an entry counts as uncoloured, which is white.
    const auto found = look.colorDict().find(type);
    return found == look.colorDict().end() ? engine::Color::White() : found->second;
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void ItemCharacter::Awake() {
    Item::Awake();
    // Before the first frame: a restored character plays its saved animation at once.
    _animationCharacter = node().GetComponentInChildren<CharacterAnimationInRoom>(true);
}

void ItemCharacter::Start() {
    Init();
    // The conditions are tested when the delay ends. Init has set fall for a character in the room
    // by then, so a scene's own value for fall does not hold it back.
    _twFirstFall = engine::Tweens::DelayedCall(kFirstVisitFallDelay, [this] {
                       if (Controller::openFirstRoom && fall && _inRoom)
                           Fall(nullptr, nullptr, false);
                   }).SetTarget(*this);
}

void ItemCharacter::Update() {
    const engine::Scene* scene = world().activeScene();
    // Set again on every frame, so a change of _inRoom shows without a call from whoever made it.
    // In other scenes the mask is left as it is.
    if (scene && scene->name() == "PlayRoom")
        SetMask(_inRoom ? engine::SpriteMaskInteraction::None
                        : engine::SpriteMaskInteraction::VisibleOutsideMask);
}

void ItemCharacter::OnDestroy() {
    // The callbacks of the meal, the first fall and the parachute use this character, and the
    // swing repeats without end, so none may outlive it.
    _twEat.Kill();
    _twFirstFall.Kill();
    _twSwing.Kill();
    _twParachute.Kill();
    Item::OnDestroy();
}

void ItemCharacter::Init() {
    // Dress and Restore come through here as well, so both reset the sorting order to 0 and allow
    // falling again, but only in the room.
    if (_inRoom) {
        SetRender(0, false);
        fall = true;
    }
    GetData();
    _animationCharacter = node().GetComponentInChildren<CharacterAnimationInRoom>(true);
}

// Copies from the skin to the data, never the other way. Whatever the data held before is
// overwritten, so the skin must already show the right outfit when this runs.
void ItemCharacter::GetData() {
    CharacterSkin* look = skin();
    if (!look || !_characterData) return;
    _characterData->costumes() = look->GetCostumesString();
    _characterData->typeWithColor() = look->colorDict();
}

void ItemCharacter::SetCharacterData(std::shared_ptr<CharacterData> data) {
    // A null record becomes an empty one, which lets Restore use _characterData without a check.
    // Otherwise the object is shared with the caller, and GetData writes into it.
    _characterData = data ? std::move(data) : std::make_shared<CharacterData>();
}

void ItemCharacter::CheckSubCharEquipFirst() {
    CharacterSkin* look = skin();
    const CostumeManager::Costumes& outfit = CostumeManager::FixedCostumes(_skinType);
    // The player's own kind has no fixed outfit and keeps what it wears.
    if (!look || outfit.empty()) return;
    look->EquipChar(outfit);
}

void ItemCharacter::DressFirstVisit() {
    // Set even when no fixed outfit is found; ReturnToSelectionBar passes it on in its event.
    _isCharacterUser = true;
    CheckSubCharEquipFirst();
}

// ---- Parts ------------------------------------------------------------------------------------

CharacterAnimationInRoom* ItemCharacter::animationCharacter() const {
    return _animationCharacter.get();
}

CharacterSkin* ItemCharacter::skin() const {
    // Searched for on each call, unlike the animation component, and null when the character has
    // no skin; callers check for that.
    return node().GetComponentInChildren<CharacterSkin>(true);
}

Hand* ItemCharacter::HandOf(bool left) const {
    return (left ? handLeft : handRight).get();
}

// ---- Poses and animations ---------------------------------------------------------------------

void ItemCharacter::CheckCharacterState() {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    if (!animation) return;
    switch (_characterState) {
        case CharacterState::Idle:
            animation->PlayIdle();
            break;
        case CharacterState::Sit:
            animation->PlayIdleSit();
            break;
        case CharacterState::Lay:
            animation->PlayIdleLay();
            break;
    }
}

void ItemCharacter::Idle() {
    _characterState = CharacterState::Idle;
    CheckCharacterState();
}

void ItemCharacter::Sit() {
    engine::Log::Info("SIT");
    _characterState = CharacterState::Sit;
    CheckCharacterState();
}

void ItemCharacter::Lay() {
    engine::Log::Info("LAY");
    _characterState = CharacterState::Lay;
    CheckCharacterState();
}

void ItemCharacter::PlayDropSit() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayDropSit();
}

void ItemCharacter::PlayDropLay() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayDropLay();
}

void ItemCharacter::PlayDropStand() {
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayDropStand();
}

std::string ItemCharacter::nameAnim() const {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    return animation ? animation->currentAnimation() : std::string();
}

void ItemCharacter::SetMask(engine::SpriteMaskInteraction interaction) {
    if (auto* view = node().GetComponentInChildren<engine::SkeletonAnimation>(true))
        view->SetMaskInteraction(interaction);
}

void ItemCharacter::OnPicked() {
    CharacterAnimationInRoom* animation = _animationCharacter.get();
    if (animation) animation->PlayDrag();
    if (GameVariables* variables = GameVariables::instance())
        variables->CharacterAnimation = animation;
}

// ---- Hands and mouth --------------------------------------------------------------------------

std::array<Item*, 2> ItemCharacter::heldItems() const {
    // Left first, then right. A missing hand and an empty one both give null; IsHandEmpty tells
    // them apart.
    const Hand* left = HandOf(true);
    const Hand* right = HandOf(false);
    return {left ? left->item() : nullptr, right ? right->item() : nullptr};
}

bool ItemCharacter::IsLeftHand(const engine::Node& hand) const {
    const Hand* left = HandOf(true);
    return left && &left->node() == &hand;
}

bool ItemCharacter::IsHandEmpty(bool left) const {
    const Hand* hand = HandOf(left);
    // A missing hand is not an empty one, so nothing is offered a place that Hold would then
    // ignore.
    return hand && !hand->item();
}

void ItemCharacter::Hold(Item& item, bool left) {
    Hand* hand = HandOf(left);
    if (!hand) return;
    engine::Log::Info("HOLD: " + item.node().name());
    // The item names the character as its container, as a resting item does, but nothing here
    // enters it in itemPutOns; heldItems is where to look for it.
    item.SetItemContain(this);
    hand->HoldItem(item);
}

void ItemCharacter::ReleaseHeld(const Item& item) {
    for (bool left : {true, false}) {
        Hand* hand = HandOf(left);
        if (hand && hand->item() == &item) hand->Clear();
    }
}

void ItemCharacter::ReleaseItemHand() {
    for (bool left : {true, false}) {
        Hand* hand = HandOf(left);
        Item* held = hand ? hand->item() : nullptr;
        if (!held) continue;
        // The hand lets go before the drop starts, so the character no longer counts as holding an
        // item that is already falling.
        hand->Clear();
        held->Fall(nullptr, nullptr, false);
    }
}

void ItemCharacter::Eat(Item& item) {
    item.SetRender(kSortEating, false);
    item.node().SetParent(mouth.get() ? mouth.get() : &node(), true);
    item.transform().SetLocalPosition(kInMouth);
    // Both steps, the wait and the end of the shrinking, look the food up again through the Ref,
    // as it may be destroyed during either.
    engine::Ref<Item> food(&item);
    engine::Tweens::DelayedCall(kEatWait, [food] {
        Item* eaten = food.get();
        if (!eaten) return;
        engine::Tweens::Scale(eaten->node(), 0, kEatShrink).OnComplete([food] {
            if (Item* gone = food.get()) gone->node().Destroy();
        });
    }).SetTarget(item);
    if (CharacterAnimationInRoom* animation = _animationCharacter.get()) animation->PlayEat();
    RoomSounds::PlayOnce(&FactorySound::eatSound);
    // Only the return to the pose is cancelled by a new meal. The earlier food's tween belongs to
    // that food and still runs to its end.
    _twEat.Kill();
    _twEat =
        engine::Tweens::DelayedCall(kEatPose, [this] { CheckCharacterState(); }).SetTarget(*this);
}

// ---- Garments ---------------------------------------------------------------------------------

std::array<Costume*, 2> ItemCharacter::TakeOffFor(CostumeType garmentType,
                                                  CharacterSkin& look) const {
    // All three are read before separates may put on a default piece, so that piece is never
    // mistaken for one that was worn and has to come off.
    Costume* dress = look.GetCostume(CostumeType::Dress);
    Costume* shirt = look.GetCostume(CostumeType::Shirt);
    Costume* pant = look.GetCostume(CostumeType::Pant);
    // A shirt goes with pants and pants with a shirt: a dress comes off for either, else the
    // piece it replaces unless that is a default one.
    const auto separates = [&](Costume* same, CostumeType otherType,
                               Costume* other) -> std::array<Costume*, 2> {
        // Fills the other half before the dress goes. With only a dress on, a new shirt first
        // brings the default pants, then the dress is returned to be taken off, and Dress puts the
        // shirt on. Without a default costume for that type the half stays empty.
        if (!other) {
            if (Costume* base = CostumeManager::GetBaseCostume(otherType))
                look.Equip(*base, false, false);
        }
        if (dress) return {dress, nullptr};
        // A default piece is simply covered by the new one and never becomes a garment in the
        // room.
        if (same && !same->isDefault()) return {same, nullptr};
        return {nullptr, nullptr};
    };
    switch (garmentType) {
        case CostumeType::Shirt:
            return separates(shirt, CostumeType::Pant, pant);
        case CostumeType::Pant:
            return separates(pant, CostumeType::Shirt, shirt);
        case CostumeType::Dress:
            if (dress) return {dress, nullptr};
            // Whichever of the two it wears; the first is the one the garment becomes.
            return shirt ? std::array<Costume*, 2>{shirt, pant}
                         : std::array<Costume*, 2>{pant, nullptr};
        default:
            return {look.GetCostume(garmentType), nullptr};
    }
}

void ItemCharacter::PutOnSuitTech(const std::vector<engine::Ref<Costume>>& pieces,
                                  CharacterSkin& look) {
    for (CostumeType worn : CostumeTypeHelper::types) {
        // Takes off each worn piece outside the body and face before the suit goes on, so types
        // the suit has no piece for end up empty.
        if (KeptUnderSuit(worn) || !look.GetCostume(worn)) continue;
        engine::Log::Info("take off: " + std::string(CostumeTypeHelper::Name(worn)));
        look.Unequip(worn, false, false);
    }
    for (const engine::Ref<Costume>& piece : pieces)
        if (Costume* costume = piece.get()) look.Equip(*costume, false, false);
    _isEquipSuitTech = true;
}

GarmentChange ItemCharacter::Dress(Item& garment) {
    // Once a suit is on, every garment is refused, another suit included; in this class only
    // Restore can set the flag back.
    if (_isEquipSuitTech) {
        engine::Log::Info("equiped suit tech");
        return {.refused = true};
    }
    auto* clothes = dynamic_cast<ItemClothes*>(&garment);
    CharacterSkin* look = skin();
    // Stays null for an item that is not clothing, so the check below also guarantees that clothes
    // can be used after it. A suit needs a costume of its own to pass, besides its pieces.
    Costume* wearing = clothes ? clothes->costume.get() : nullptr;
    // A garment without a costume keeps its look and is no outfit to put on.
    if (!look || !wearing) return {.refused = true};

    GarmentChange change;
    if (clothes->isSuitTech()) {
        PutOnSuitTech(clothes->costumeTechs, *look);
        garment.dataStatus->isEated = true;
    } else {
        const std::array<Costume*, 2> off = TakeOffFor(wearing->type(), *look);
        // Tells covering from taking off. A new shirt over a worn shirt has the same type, so
        // Equip alone replaces it; a new shirt over a dress does not, so the dress must be
        // unequipped.
        const bool replaced = off[0] && off[0]->type() == wearing->type();
        if (off[0]) {
            change.costumeChange1 = off[0];
            change.colorOld = ColorOf(*look, off[0]->type());
            change.costumeName = off[0]->node().name();
            // The one replaced by the same type comes off by being covered.
            if (!replaced) look->Unequip(off[0]->type(), false, false);
        }
        if (off[1]) {
            const engine::Color color = ColorOf(*look, off[1]->type());
            // The second piece comes off only once it lies in the room as a garment. If that fails
            // it stays on the character and costumeChange2 stays unset, so it is not lost.
            if (DropSecondGarment(garment, *off[1], color)) {
                change.costumeChange2 = off[1];
                look->Unequip(off[1]->type(), false, false);
            }
        }
        look->Equip(*wearing, false, false);
    }
    // Run once after all pieces have changed, for a suit and for a single garment alike.
    look->UpdateCombinedSkin(true, false);
    // Brings _characterData up to date with the new outfit through GetData; without it a save
    // would store the old clothes.
    Init();
    return change;
}

// Makes a new garment item from the garment's template and drops it beside the first. The result
// tells Dress whether the piece may come off.
bool ItemCharacter::DropSecondGarment(Item& garment, Costume& costume, engine::Color color) {
    auto* clothes = dynamic_cast<ItemClothes*>(&garment);
    if (!clothes || !clothes->garmentTemplate.valid()) return false;
    engine::Vec3 at = garment.transform().position();
    at.x += kSecondGarmentOffset;
    engine::Node* made = world().System<engine::SceneManager>().Instantiate(
        clothes->garmentTemplate, at, engine::Vec3{}, garment.node().parent());
    auto* second = made ? made->GetComponent<ItemClothes>() : nullptr;
    if (!second) {
        // A template without an ItemClothes would leave a stray node in the room.
        if (made) made->Destroy();
        return false;
    }
    second->fall = false;
    if (ItemRoom* room = ItemRoom::current()) room->AddItem(*second, clothes->garmentTemplate);
    // Costume, colour and fold are set before the drop, so the garment falls looking as it will
    // lie.
    second->ChangeCostume(&costume, color);
    second->Fold(true);
    second->Fall(nullptr, nullptr, false);
    return true;
}

// ---- Leaving the room ---------------------------------------------------------------------------

void ItemCharacter::ReturnToSelectionBar() {
    // From here on Update applies the outside mask, and Init no longer touches the sorting order
    // or fall.
    _inRoom = false;
    SetItemContain(nullptr);
    SelectionBarRecords::Keep(_characterData, _id, _skinType);
    // Used when there is no skin or it has no body size piece; otherwise that piece's size number
    // is taken as the enum value.
    BodySize bodySize = BodySize::Medium;
    if (CharacterSkin* look = skin()) {
        if (const Costume* body = look->costumeDict().Get(CostumeType::BodySize))
            bodySize = static_cast<BodySize>(body->size());
    }
    StaticBus<EventCharacterStack>::Post({bodySize, _isCharacterUser, &transform()});
}

// Lowers the swinging character to posY, then hands over to Fall, which chooses the real resting
// place. arrived runs last, after the character is upright.
void ItemCharacter::FallParachute(float posY, std::function<void()> arrived) {
    Idle();
    engine::Vec3 euler = transform().eulerAngles();
    // The swing runs from the present angle to +10 and back, so starting at -10 makes it even on
    // both sides.
    euler.z = -kSwingDegrees;
    transform().SetEulerAngles(euler);
    _twSwing = engine::Tweens::LocalRotate(node(), {0, 0, kSwingDegrees}, kSwingSeconds)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetTarget(*this);
    _twParachute = engine::Tweens::MoveY(node(), posY, kParachuteSeconds)
                       .OnComplete([this, arrived = std::move(arrived)] {
                           Fall(nullptr, nullptr, false);
                           _twSwing.Kill();
                           engine::Vec3 upright = transform().eulerAngles();
                           upright.z = 0;
                           transform().SetEulerAngles(upright);
                           node().SetParent(nullptr, true);
                           // Calling an empty function would throw, so a caller may pass none.
                           if (arrived) arrived();
                       })
                       .SetTarget(*this);
}

// ---- Its room record ----------------------------------------------------------------------------

void ItemCharacter::Restore(const CharacterInRoomData& record) {
    _id = record.id;
    _skinType = record.skinType;
    _characterState = record.characterState;
    _isEquipSuitTech = record.isEquipSuitTech;
    _characterInRoomData = record;
    SetCharacterData(record.characterData);
    if (!record.nameAnim.empty()) {
        if (CharacterAnimationInRoom* animation = _animationCharacter.get())
            animation->PlayLooped(record.nameAnim);
    }
    if (CharacterSkin* look = skin()) {
        // The base skin comes first, then the clothes, then their colours.
        look->SetSkinbase();
        look->Equip(GetCostumeDictFull(*_characterData), false);
        look->ColorItems(_characterData->typeWithColor());
    }
    // Must stay last: GetData copies the skin into _characterData, and run earlier it would
    // replace the restored costumes and colours by those worn before. Restore does not set
    // _inRoom, so that has to be right already.
    Init();
}

void ReadItemCharacterFields(ItemCharacter& self, const engine::FieldReader& in) {
    ReadItemFields(self, in);
    // Starting values from the scene; Restore replaces id and skinType by those of the record.
    in("id", self._id);
    in("skinType", self._skinType);
    in("inRoom", self._inRoom);
    in("handLeft", self.handLeft);
    in("handRight", self.handRight);
    in("mouth", self.mouth);
}

REGISTER_COMPONENT(ItemCharacter, &ReadItemCharacterFields);

}  // namespace game
