/*
 * Runs a garment from its first frame to its removal: it finds its costume, shows it on an open or
 * a folded view, links it with a hanger and sets its lock badge. Start resolves the costume before
 * applying it, then hangs the garment if its container is a hanger, and a delayed Settle picks the
 * view or the drop and the badge. The costume drives the rest: its skin and sprite fill the views,
 * its short id is the lock key and its node name identifies it for restoring. Garment and hanger
 * point at each other, so Hanger and LeaveHanger must keep both sides in step.
 */
#include "game/rooms/item_clothes.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/persistence/unlock_blocks.h"
#include "game/rooms/controller.h"
#include "game/rooms/item_hanger.h"
#include "game/rooms/room_locks.h"

namespace game {

namespace {

// The lock badge is the third child when the designer named none.
constexpr int kBadgeChild = 2;

// Gives an empty name when no scene is active, so callers need no null check of their own.
std::string SceneName(const engine::World& world) {
    const engine::Scene* scene = world.activeScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

void ItemClothes::Start() {
    // Must come first: ChangeCostume needs the catalogue's costume, and the designer's fields hold
    // only skin names.
    ResolveCostumes();
    if (costume) ChangeCostume(costume, _color);
    // One the designer put on a hanger hangs there from the start.
    if (Item* rail = itemContain(); rail && rail->hanger && !_itemHanger) Hanger(*rail);
    // The callback captures this, so OnDestroy kills the tween before the garment goes away.
    _twSettle = engine::Tweens::DelayedCall(kSettleDelay, [this] { Settle(); }).SetTarget(*this);
}

void ItemClothes::OnDestroy() {
    _twSettle.Kill();
    // Clears the hanger's link to this garment while both can still be compared; otherwise the
    // hanger would go on naming a destroyed garment.
    LeaveHanger();
    Item::OnDestroy();
}

void ItemClothes::ResolveCostumes() {
    // A costume set before the first frame wins over the designer's skin name. The lookup may find
    // nothing, which is why Start tests costume before using it.
    if (!costume && !_costumeSkin.empty()) costume = CostumeManager::GetCostumeFull(_costumeSkin);
    if (costumeTechs.empty()) {
        for (const std::string& skin : _costumeTechSkins)
            if (Costume* piece = CostumeManager::GetCostumeFull(skin))
                costumeTechs.emplace_back(piece);
    }
}

void ItemClothes::Settle() {
    // On a later visit the garment folds unless it hangs; on a first visit it drops if fall is
    // set, and otherwise keeps its current view.
    if (!Controller::openFirstRoom)
        Fold(!_itemHanger);
    else if (fall)
        Fall(nullptr, nullptr, false);
    const std::string key = LockKey();
    // Without a costume there is no lock record to look up, so the badge stays as it was.
    if (key.empty()) return;
    // The bedroom keeps its garment locks in a table of its own; garments in other scenes use the
    // clothes shop's.
    const bool bedroom = SceneName(world()) == "Bedroom";
    const ClothesExShopData& lock = bedroom ? DataBedrooom::Get(key) : DataClothesShop::Get(key);
    SetAds(!lock.isUnlocked);
}

ItemHanger* ItemClothes::itemHanger() const {
    return _itemHanger.get();
}

// ---- Lock ---------------------------------------------------------------------------------------

std::string ItemClothes::LockKey() const {
    const Costume* worn = costume.get();
    return worn ? worn->shortId() : std::string();
}

engine::Node* ItemClothes::Badge() const {
    if (engine::Node* badge = adsObject.get()) return badge;
    // The fallback needs at least three children: with three it returns the one at index 2, with
    // two it returns nullptr and SetAds does nothing.
    return node().childCount() > kBadgeChild ? node().GetChild(kBadgeChild) : nullptr;
}

void ItemClothes::SetAds(bool isAds) {
    engine::Node* badge = Badge();
    if (!badge) return;
    // A tech suit ignores the argument and reads the lock of the current scene's suit, whatever
    // its single costume's record says.
    if (isSuitTechGarment) isAds = RoomLocks::IsLocked(RoomLocks::Key(SceneName(world()), "_suit"));
    badge->SetActive(isAds);
}

void ItemClothes::ShowAds(const std::string& sceneName) {
    (void)sceneName;  // the room's UI finds the record by the scene it shows
    StaticBus<EventUnlockItem>::Post({LockKey(), this});
}

// ---- Views --------------------------------------------------------------------------------------

void ItemClothes::Fold(bool isFold) {
    // The open node itself stays active and only its own skeleton, sprite and collider are
    // switched, so a folded garment cannot be pressed through its open view. The folded node is
    // switched as a whole.
    if (engine::Node* view = open.get()) {
        if (auto* skeleton = view->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetEnabled(!isFold);
        if (auto* sprite = view->GetComponent<engine::SpriteRenderer>())
            sprite->SetEnabled(!isFold);
        if (auto* collider = view->GetComponent<engine::Collider2D>())
            collider->SetEnabled(!isFold);
    }
    if (engine::Node* view = folded.get()) view->SetActive(isFold);
}

void ItemClothes::ChangeCostume(const engine::Ref<Costume>& changeTo, engine::Color color) {
    // A null costume changes nothing, neither the look nor the stored colour.
    Costume* worn = changeTo.get();
    if (!worn) return;
    costume = worn;
    _color = color;
    // Worn in a colour of its own: it keeps that colour lying in the room.
    const engine::Color tint = worn->isChangeColor() ? color : engine::Color::White();
    for (engine::Node* view : {open.get(), folded.get()}) {
        if (!view) continue;
        if (auto* skeleton = view->GetComponent<engine::SkeletonAnimation>();
            skeleton && skeleton->hasRig()) {
            // The new skin is set before the pose is applied, so that the pose is built with the
            // new costume's parts.
            skeleton->SetSkin(worn->skin());
            skeleton->ApplyPose();
            skeleton->SetColor(tint);
        }
    }
    if (engine::Node* view = folded.get()) {
        auto* sprite = view->GetComponent<engine::SpriteRenderer>();
        // A costume without a folded sprite leaves the folded view's present sprite and its colour
        // alone.
        if (sprite && !worn->sprFolded().empty()) {
            sprite->SetSprite(worn->sprFolded());
            sprite->SetColor(tint);
        }
    }
}

std::string ItemClothes::costumeName() const {
    const Costume* worn = costume.get();
    return worn ? worn->node().name() : std::string();
}

void ItemClothes::RestoreCostume(const std::string& name, engine::Color restored) {
    // Matches the node name that costumeName returns, and the first match wins. An unknown name
    // leaves the current costume in place.
    for (const engine::Ref<Costume>& candidate : CostumeManager::costumeFulls()) {
        if (candidate && candidate->node().name() == name) {
            ChangeCostume(candidate, restored);
            return;
        }
    }
}

// ---- Hangers ------------------------------------------------------------------------------------

void ItemClothes::Hanger(Item& rail) {
    auto* hook = dynamic_cast<ItemHanger*>(&rail);
    if (!hook) return;
    // Read before the hanger is given its new garment at the end, since that call replaces the
    // only link to the old one.
    ItemClothes* before = hook->itemClothes();
    _itemHanger = hook;
    SetItemContain(&rail);
    Fold(false);
    const engine::Transform& at = rail.transform();
    const float turn = at.eulerAngles().z * static_cast<float>(M_PI) / 180.0f;
    // The hanger's own up direction, so the garment hangs along a tilted hanger. At 0 degrees it
    // is (0, 1) and a hanger at y 3 puts the garment at 2.75; at 90 degrees it is (-1, 0) and the
    // garment sits 0.25 to the right.
    const engine::Vec3 up{-std::sin(turn), std::cos(turn), 0};
    engine::Vec3 place = at.position() - up * kBelowHook;
    place.z -= kInFrontOfHanger;
    transform().SetPosition(place);
    node().SetParent(&rail.node(), true);
    // Hanging again on the same hanger finds itself as the earlier garment and must not push
    // itself off.
    if (before && before != this) {
        // The garment that hung here falls off.
        before->_itemHanger = nullptr;
        before->SetItemContain(nullptr);
        before->node().SetParent(nullptr, true);
        engine::Vec3 down = before->transform().position();
        down.y -= kPushedDown;
        before->transform().SetPosition(down);
        before->Fold(true);
        before->Fall(nullptr, nullptr, false);
    }
    hook->SetItemClothes(this);
}

void ItemClothes::LeaveHanger() {
    ItemHanger* hook = _itemHanger.get();
    _itemHanger = nullptr;
    // The hanger is cleared only if it still names this garment, so one that has since taken the
    // place stays hung.
    if (hook && hook->itemClothes() == this) hook->SetItemClothes(nullptr);
}

void ReadItemClothesFields(ItemClothes& self, const engine::FieldReader& in) {
    ReadItemFields(self, in);
    in("open", self.open);
    in("folded", self.folded);
    // Only skin names are read here; ResolveCostumes turns them into costumes on the first frame.
    in("costume", self._costumeSkin);
    in("adsObject", self.adsObject);
    in("isItemNotFolded", self.isItemNotFolded);
    in("isSuitTech", self.isSuitTechGarment);
    in("costumeTechs", self._costumeTechSkins);
    in("garmentTemplate", self.garmentTemplate);
    in("color", self._color);
}

REGISTER_COMPONENT(ItemClothes, &ReadItemClothesFields);

}  // namespace game
