// Controller: what a press does. One point ray finds the collider under the finger; the item it
// belongs to is tapped (sounds, its machine's press hook, its kind's rule) and then picked up
// when it moves, or switched when it switches.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/framework/factory_config.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_character.h"
#include "game/rooms/controller.h"
#include "game/rooms/drop_scan.h"
#include "game/rooms/item.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/item_skeleton.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_garment.h"
#include "game/rooms/room_locks.h"
#include "game/rooms/room_sounds.h"

namespace game {

namespace {

// A press is a point test: a ray this short from the finger.
constexpr float kPressRayLength = 0.01f;
// PickUp passes this to SetRender for ItemType::Character only; whatever else is picked up, pets
// included, gets the 100 below.
constexpr int kSortCharacterHeld = 500;
constexpr int kSortItemHeld = 100;

RoomSounds::Slot PetVoice(PetName pet) {
    switch (pet) {
        case PetName::Pet1:
            return &FactorySound::pet1Sound;
        case PetName::Pet2:
            return &FactorySound::pet2Sound;
        case PetName::Pet3:
            return &FactorySound::pet3Sound;
        case PetName::Pet4:
            return &FactorySound::pet4Sound;
    }
    // Reached only by a PetName value outside the four cases, which then sounds like Pet1.
    return &FactorySound::pet1Sound;
}

}  // namespace

// Casts one ray and stores the hit item in _itemSelect for the later steps. A miss returns true,
// so the frame goes on with no item selected for dragging; a trigger, or a collider that belongs
// to no item, returns false.
bool Controller::Press() {
    const engine::Vec3 w = TouchWorldPoint();
    const FactoryConfig* config = FactoryConfig::instance();
    const engine::LayerMask mask = config ? config->layerMaskInteract() : engine::kAllLayers;
    const engine::RaycastHit2D hit =
        world().System<engine::Physics2D>().Raycast(w.xy(), {0, 1}, kPressRayLength, mask);
    _posYClick = hit ? hit.point.y : 0;
    if (!hit) {
        _selectItem = false;
        return true;
    }
    engine::Node& collider = *hit.node();
    // Tested before the trigger check below, so a door whose collider is a trigger still starts
    // the tap clock that kDoorTapSeconds is measured against.
    if (collider.CompareTag("ChangeScene")) {
        _isChangeScene = true;
        _time = Now();
    }
    if (hit.collider->isTrigger()) return false;
    Item* pressed = DropScan::ItemOf(hit);
    if (!pressed) return false;
    // Set before PressItem so that it holds even when the press ends early: UnlockSuccessVending
    // later finds the waiting item through it.
    _itemSelect = pressed;
    return PressItem(*pressed, collider, w);
}

// The order matters: a machine can end the press before the kind's rule runs, and the kind's rule
// can end it before the item is released from vending, picked up or switched.
bool Controller::PressItem(Item& pressed, engine::Node& collider, engine::Vec3 touch) {
    RoomSounds::PlayOnce(&FactorySound::touchSound);
    if (pressed.node().name() == "toy_1") {
        RoomSounds::PlayOnce(&FactorySound::duckSound);
        if (auto* skeleton = pressed.node().GetComponentInChildren<ItemSkeleton>())
            skeleton->SetAnimation(0, "touch", true);
    }
    if (pressed.type == ItemType::Animal) {
        if (auto* pet = dynamic_cast<RoomCharacter*>(&pressed))
            RoomSounds::PlayOnce(PetVoice(pet->petName()));
    }
    // The machine gets the collider that was hit, not just the item, so its answer can depend on
    // which part of it was touched.
    if (auto* machine = dynamic_cast<ItemMachine*>(&pressed);
        machine && machine->OnPressed(collider) == PressVerdict::End)
        return false;
    if (!PressByType(pressed)) return false;
    // A waiting item is never picked up by the press that releases it; with its flag cleared, the
    // next press can go on to PickUp.
    if (pressed.vending) {
        PressVending(pressed);
        return false;
    }
    if (pressed.move)
        PickUp(pressed, touch);
    else
        _selectItem = false;
    // An item that both moves and switches gets both from one press. It is picked up first, so it
    // has already left its container when SortItem lays out the room.
    if (pressed.onOff && pressed.type != ItemType::Griller) {
        OnOffItem(pressed);
        SortItem();
    }
    return true;
}

// Only a garment can end the press here. The kinds that call Deselect drop the character chosen
// for the emoji button.
bool Controller::PressByType(Item& pressed) {
    switch (pressed.type) {
        case ItemType::Character:
        case ItemType::Animal:
            PressCharacter(pressed);
            return true;
        case ItemType::Bin:
            pressed.TakeOutBin();
            Deselect();
            return true;
        case ItemType::Clothes:
            return PressGarment(pressed);
        // Kinds whose own work is their machine's press hook.
        case ItemType::None:
        case ItemType::Flow:
        case ItemType::Piece:
        case ItemType::BtnCake:
        case ItemType::BtnMaker:
        case ItemType::Umbrella:
        case ItemType::Rubic:
        case ItemType::ButtonElevator:
        case ItemType::Yoyo:
            Deselect();
            return true;
        // Other kinds leave the emoji button and the chosen character as they were.
        default:
            return true;
    }
}

void Controller::PressCharacter(Item& character) {
    auto* self = dynamic_cast<RoomCharacter*>(&character);
    if (!self) return;
    const bool isPerson = character.type == ItemType::Character;
    if (isPerson && !self->inRoom()) {
        // Taken off the selection bar into the room.
        self->SetInRoom(true);
        // The local shared_ptr keeps the record alive while std::erase drops the list's entries
        // for it; they are matched by pointer, not by content.
        if (const std::shared_ptr<CharacterData> data = self->characterData()) {
            data->SetSkinType(self->skinType());
            std::erase(DataCharacter::dataCharacterFreeStyles(), data);
        }
    }
    self->OnPicked();
    StaticBus<EventBtnEmoji>::Post({true, static_cast<uint16_t>(isPerson ? 0 : 1)});
    if (isPerson) {
        // Undoes a mirrored facing: an x scale of -0.8 becomes 0.8. Pets keep theirs.
        engine::Vec3 scale = character.transform().localScale();
        scale.x = std::fabs(scale.x);
        character.transform().SetLocalScale(scale);
    }
    // Must come before PickUp calls ResetItem, because LeaveSeat finds the seesaw through the
    // character's container.
    LeaveSeat(character);
}

// Climbs two containers: from the character to the seat's item, then to what holds that item. The
// seat is freed first, so SetSeesaw runs with this place already empty.
void Controller::LeaveSeat(Item& character) {
    Seat* seat = character.seat();
    if (!seat) return;
    seat->seated = false;
    character.SetIndexSeat(-1);
    character.SetSeat(nullptr, nullptr);
    Item* seatItem = character.itemContain();
    Item* under = seatItem ? seatItem->itemContain() : nullptr;
    if (auto* seesaw = dynamic_cast<ItemMachine*>(under)) seesaw->SetSeesaw();
}

bool Controller::PressGarment(Item& garment) {
    auto* clothes = dynamic_cast<RoomGarment*>(&garment);
    if (!clothes) {
        Deselect();
        return true;
    }
    const engine::Node* badge = garment.adsObj();
    // An active badge marks a garment still to be unlocked; the press then never reaches PickUp.
    if (badge && badge->activeSelf()) {
        // The tech suit unlocks only while the room's suit lock holds.
        if (clothes->isSuitTech() && !RoomLocks::IsLocked(RoomLocks::Key(_sceneName, "_suit")))
            return false;
        clothes->ShowAds(_sceneName);
        return false;
    }
    clothes->Fold(false);
    clothes->LeaveHanger();
    Deselect();
    return true;
}

// The first vending machine found in _items decides. With no machine, or with a reward machine
// whose lock holds, the item keeps its vending flag, so a later press comes here again.
void Controller::PressVending(Item& waiting) {
    const auto machineItem = std::find_if(_items.begin(), _items.end(), [](const auto& item) {
        const auto* machine = dynamic_cast<const ItemMachine*>(item.get());
        return machine && machine->isVendingMachine();
    });
    if (machineItem == _items.end()) return;
    if ((*machineItem)->isReward && RoomLocks::IsLocked(RoomLocks::Key(_sceneName, "_vending")))
        return;
    waiting.vending = false;
    waiting.Fall(nullptr, nullptr, false);
    RoomSounds::PlayOnce(&FactorySound::vendingSound);
}

// Shows or hides the badges of the room's vending machines to match the lock, then drops the item
// that Press left in _itemSelect.
void Controller::UnlockSuccessVending() {
    const bool locked = RoomLocks::IsLocked(RoomLocks::Key(_sceneName, "_vending"));
    for (const engine::Ref<Item>& item : _items) {
        const auto* machine = dynamic_cast<const ItemMachine*>(item.get());
        if (machine && machine->isVendingMachine() && item->adsObj())
            item->adsObj()->SetActive(locked);
    }
    Item* waiting = _itemSelect.get();
    if (!waiting) return;
    waiting->vending = false;
    waiting->Fall(nullptr, nullptr, false);
    RoomSounds::PlayOnce(&FactorySound::vendingSound);
}

void Controller::PickUp(Item& picked, engine::Vec3 touch) {
    _selectItem = true;
    picked.KillTween();
    // Swipe items skip this block: they keep their container and their draw order while dragged.
    if (!picked.swipe) {
        const bool isPerson = picked.type == ItemType::Character;
        picked.SetRender(isPerson ? kSortCharacterHeld : kSortItemHeld, true);
        // Read before ResetItem, which takes the item out of its container.
        Item* container = picked.itemContain();
        // Out of its container's list at once, so no layout of the room moves it while held.
        picked.ResetItem();
        auto* holder = container && container->type == ItemType::Character
                           ? dynamic_cast<RoomCharacter*>(container)
                           : nullptr;
        if (!isPerson && holder) {
            // Slot 0 is the left hand and slot 1 the right. An item the character contains but
            // holds in neither hand needs no ReleaseHeld.
            const std::array<Item*, 2> held = holder->heldItems();
            if (held[0] == &picked || held[1] == &picked) {
                engine::Log::Info((held[0] == &picked ? "remove left: " : "remove right: ") +
                                  picked.node().name());
                holder->ReleaseHeld(picked);
            }
        }
    }
    const engine::Vec3 position = picked.transform().position();
    // An item grabbed far from the camera's centre widens the dead zone, so the grab alone does
    // not start the camera moving. With the camera at x 1, an item at 9 gives 8, while one at 3
    // gives 2 and is raised to 6.
    _disClick = std::max(std::fabs(position.x - _camera->transform().position().x), kDisMoveCam);
    // Where the finger sits relative to the item's position: a touch at x 5 on an item at x 4
    // stores 1.
    _offset = touch - position;
}

// The event is posted even in a scene without GameVariables, so the button hides there too.
void Controller::Deselect() {
    if (GameVariables::hasInstance()) GameVariables::instance()->RemoveCharacter();
    StaticBus<EventBtnEmoji>::Post({false, 0});
}

}  // namespace game
