// Controller: leaving the room through a door or the stairs, and a character walking through a
// door. The room is saved and the next scene loaded only once the change really happens: a
// stairs reward not earned leaves the room as it was, with its touches back.

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/framework/static_bus.h"
#include "game/framework/transform_extensions.h"
#include "game/persistence/data_room.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_locks.h"
#include "game/rooms/selection_bar_records.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

namespace {

// A character riding the elevator stands just in front of it and rises this far.
constexpr float kInFrontOfElevator = 0.00015f;
constexpr float kElevatorRise = 0.7f;
constexpr float kElevatorRideSeconds = 0.5f;
constexpr float kWaitAfterElevator = 3;
constexpr float kWaitAtDoor = 0.5f;
// Between the loading cover coming up and the room change.
constexpr float kCoverSeconds = 1;

// Where a character arriving through a door appears in the rooms that take one.
struct DoorArrival {
    std::string_view scene;
    float minX, maxX;
    float minY, maxY;
    float z;
};
constexpr std::array<DoorArrival, 4> kArrivals{{
    {"House", -10.5f, -9.5f, -3, -2.7f, -5},
    {"Bedroom", -16, -15, -2.5f, -2, -5},
    {"Market", 4, 6, -2.5f, -2, -9},
    {"TechRoom", -1, 1, -2.5f, -2, -5},
}};

}  // namespace

void Controller::ChangeRoom(engine::Node* ads) {
    if (_leaving || _awaitingStairsReward) return;
    const std::string stairs = RoomLocks::Key(_sceneName, "_stair");
    if (_sceneName != "House" || !RoomLocks::IsLocked(stairs)) {
        GotoRoomChange();
        return;
    }
    _awaitingStairsReward = true;
    engine::Ref<Controller> self(this);
    engine::Ref<engine::Node> badge(ads);
    VantleAdsSdk::ShowRewarded(
        [self, badge, stairs](bool earned) {
            Controller* room = self.get();
            if (!room) return;
            room->_awaitingStairsReward = false;
            if (!earned) {
                room->CancelRoomChange();
                return;
            }
            RoomLocks::Unlock(stairs);
            if (badge) badge->SetActive(RoomLocks::IsLocked(stairs));
            room->GotoRoomChange();
        },
        _sceneName + "_item_unlock", {});
}

void Controller::GotoRoomChange() {
    if (_leaving) return;
    _leaving = true;
    // Nothing changes after the save: the room is as saved when the next scene replaces it.
    _control = false;
    RecordDoorCharacterInTarget();
    StaticBus<EventSaveDataRoom>::Post();
    if (_sceneName == "House" || _sceneName == "Bedroom")
        DataRoom::roomCurrentHouse().SetValue(_sceneChange);
    else if (_sceneName == "TechRoom" || _sceneName == "Market")
        DataRoom::roomCurrentMall().SetValue(_sceneChange);

    engine::Ref<Controller> self(this);
    world()
        .System<engine::SceneManager>()
        .LoadSceneAsync(_sceneChange)
        ->OnCompleted([self](const engine::SceneLoadOperation& load) {
            // A scene that cannot load leaves the player in this room, not in a frozen one.
            Controller* room = self.get();
            if (load.succeeded() || !room) return;
            room->_leaving = false;
            room->_control = true;
        });
    VantleAdsSdk::ShowInterstitial("ChangeRoom", {});
}

void Controller::CharacterThroughDoor(Item& character) {
    auto* walker = dynamic_cast<RoomCharacter*>(&character);
    if (!walker || _characterThroughDoor) return;
    _control = false;
    _characterThroughDoor = &character;

    float wait = kWaitAtDoor;
    const auto elevator = std::find_if(_items.begin(), _items.end(), [](const auto& item) {
        return item && item->type == ItemType::Elevator;
    });
    if (elevator != _items.end()) {
        const engine::Vec3 at = (*elevator)->transform().position();
        TransformExtensions::SetZ(character.transform(), at.z - kInFrontOfElevator);
        engine::Ref<Item> rider(&character);
        engine::Tweens::MoveY(character.node(), at.y + kElevatorRise, kElevatorRideSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([rider] {
                if (auto* self = dynamic_cast<RoomCharacter*>(rider.get())) self->Idle();
            });
        wait = kWaitAfterElevator;
    } else {
        walker->Idle();
    }
    engine::Ref<Item> walking(&character);
    engine::Tweens::DelayedCall(wait, [this, walking] {
        if (Item* c = walking.get())
            LeaveThroughDoor(*c);
        else
            CancelRoomChange();
    }).SetTarget(*this);
}

void Controller::LeaveThroughDoor(Item& character) {
    auto* walker = dynamic_cast<RoomCharacter*>(&character);
    engine::Log::Info("Char change scene");
    for (Item* held : walker->heldItems()) {
        if (!held) continue;
        walker->ReleaseHeld(*held);
        held->Fall(nullptr, nullptr, false);
    }
    walker->SetInRoom(false);
    StaticBus<EventLoadingShow>::Post();
    engine::Ref<Item> walking(&character);
    engine::Tweens::DelayedCall(kCoverSeconds, [this, walking] {
        Item* c = walking.get();
        ChangeRoom(c ? c->adsObj() : nullptr);
    }).SetTarget(*this);
}

void Controller::RecordDoorCharacterInTarget() {
    Item* character = _characterThroughDoor.get();
    _characterThroughDoor.Reset();
    auto* walker = dynamic_cast<RoomCharacter*>(character);
    if (!walker) return;
    // Its record in this room goes with the save that follows: it is no longer in the room.
    const auto arrival =
        std::find_if(kArrivals.begin(), kArrivals.end(),
                     [this](const DoorArrival& a) { return a.scene == _sceneChange; });
    DataCharacterInRoom::List* target =
        arrival == kArrivals.end() ? nullptr : GetListDataCharacterInRoom(_sceneChange);
    if (!target) {
        // A room with no place for arrivals: it waits on the selection bar rather than vanish.
        SelectionBarRecords::Keep(walker->characterData(), walker->id(), walker->skinType());
        return;
    }
    CharacterInRoomData record;
    record.id = walker->id();
    record.skinType = walker->skinType();
    record.characterData = walker->characterData();
    record.isEquipSuitTech = walker->isEquipSuitTech();
    record.scale = character->transform().localScale();
    record.position = {engine::Random::Range(arrival->minX, arrival->maxX),
                       engine::Random::Range(arrival->minY, arrival->maxY), arrival->z};
    target->push_back(std::move(record));
}

void Controller::CancelRoomChange() {
    _control = true;
    Item* character = _characterThroughDoor.get();
    _characterThroughDoor.Reset();
    auto* walker = dynamic_cast<RoomCharacter*>(character);
    if (!walker) return;
    StaticBus<EventLoadingHide>::Post();
    walker->SetInRoom(true);
    LandOnFloor(*character);
    walker->Idle();
    SortItem();
}

}  // namespace game
