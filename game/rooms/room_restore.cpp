// Controller: the room's restore on its first frame, from the item records of DataRoom and the
// room's character list in DataCharacterInRoom, and the room's depth layout.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/persistence/data_room.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "game/rooms/item_grill.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_draw_order.h"
#include "game/rooms/room_garment.h"
#include "game/rooms/room_scenes.h"

namespace game {

namespace {

// Rooms show characters at a quarter of their dressing-screen size.
constexpr float kRoomScale = 0.25f;
constexpr float kSubCharacterScaleDelay = 0.6f;
constexpr float kCharacterRestoreDelay = 1;

// Multiplies the current scale, so repeated calls compound: 1 becomes 0.25, then 0.0625.
void ScaleBy(engine::Transform& transform, float factor) {
    transform.SetLocalScale(transform.localScale() * factor);
}

}  // namespace

// The result points at the list inside the save block, not at a copy, so changes through it change
// what is saved. A scene that is no room gives nullptr.
DataCharacterInRoom::List* Controller::GetListDataCharacterInRoom(const std::string& sceneName) {
    const RoomScene* room = RoomScene::Find(sceneName);
    return room ? &(DataCharacterInRoom::instance().*(room->characters))() : nullptr;
}

// Accepts a save key or a bare name, because GetItemName strips the scene name first: in "House",
// both "HouseCup" and "Cup" look up "Cup".
Item* Controller::FindItem(const std::string& key) const {
    const auto found = _itemsDict.find(GetItemName(key));
    return found == _itemsDict.end() ? nullptr : found->second.get();
}

// The order of the steps matters. Made items are created before InitItem so that records can refer
// to them, and items are restored before characters so that seats and containers are in place. The
// loops after that rebuild links from the finished lists, and the flags are remembered last, when
// _items has settled.
void Controller::InitRoomFromData() {
    DataRoom& data = DataRoom::instance();
    data.SetNumOpenRoom(_sceneName);
    // Read after this visit has been counted, so a first visit shows 1 rather than 0.
    openFirstRoom = data.GetNumOpenRoom(_sceneName) == 1;

    // The designer's characters stay for the first visit only; later the saved ones come back.
    for (const engine::Ref<Item>& sub : _subCharacters) {
        Item* character = sub.get();
        if (!character) continue;
        if (!openFirstRoom) {
            character->node().Destroy();
            // The character leaves both registries, so neither the loops below nor FindItem can
            // reach it. The loop walks _subCharacters, which makes erasing from _items here
            // possible.
            std::erase(_items, sub);
            std::erase_if(_itemsDict, [character](const auto& e) { return e.second == character; });
            continue;
        }
        if (auto* self = dynamic_cast<RoomCharacter*>(character)) self->DressFirstVisit();
        // The reference is captured by value and tested, since the character may be gone when the
        // delay ends. Keeping the tween in _pendingRestores lets SettleForSave complete it early,
        // so a save does not record a half-restored character.
        _pendingRestores.push_back(engine::Tweens::DelayedCall(kSubCharacterScaleDelay, [sub] {
                                       if (sub) ScaleBy(sub->transform(), kRoomScale);
                                   }).SetTarget(*this));
    }

    // One flag serves all rooms, so it can be true while this room has no records yet. InitItem
    // therefore skips items without one, and they keep their designer placement.
    const bool isSaved = DataRoom::isSaved().value();
    if (isSaved) {
        RemakeItems();
        InitItem();
        InitCharacter();
        InitDataCamera();
    }

    for (const engine::Ref<Item>& ref : _items) {
        Item* item = ref.get();
        if (!item) continue;
        if (item->contain) {
            // The lists have the last word: an item named in a container's list is linked to that
            // container, even if its own record named another.
            for (const engine::Ref<Item>& resting : item->itemPutOns) {
                if (resting)
                    resting->SetItemContain(item);
                else
                    engine::Log::Info("item null: " + item->node().name());
            }
        }
        if (item->type == ItemType::Bin) {
            for (const engine::Ref<Item>& thrown : item->itemPutOns)
                if (thrown) thrown->node().SetActive(false);
        }
        if (item->onOff) InitItemOnOff(*item);
    }

    // Cleared first so that a repeated run does not list a floor twice. SortItem lays out only
    // what is collected here.
    _itemFloors.clear();
    for (const engine::Ref<Item>& ref : _items)
        if (ref && ref->floor) _itemFloors.push_back(ref);

    for (const engine::Ref<Item>& ref : _items) {
        Item* item = ref.get();
        if (!item) continue;
        // Repeated for every item, because the loop above linked only the contents of items with
        // contain set.
        for (const engine::Ref<Item>& resting : item->itemPutOns)
            if (resting) resting->SetItemContain(item);
        if (!item->contain) continue;
        item->SortItem(item->itemPutOns);
        // These two hold their contents at a slot, so the local position is zeroed after SortItem
        // and replaces the depth it assigned.
        if (item->type == ItemType::CreamCone || item->type == ItemType::TrayFruitMaker) {
            for (const engine::Ref<Item>& resting : item->itemPutOns) {
                if (!resting) continue;
                resting->node().SetParent(item->posSlot.get(), false);
                resting->transform().SetLocalPosition({});
            }
        } else if (isSaved) {
            for (const engine::Ref<Item>& resting : item->itemPutOns) {
                if (!resting || resting->type != ItemType::CreamCone) continue;
                // The saved world position goes back on after SortItem, which would otherwise
                // leave the cone at its sorted depth.
                const auto record = DataRoom::datas().find(ItemNameSave(resting->node().name()));
                if (record != DataRoom::datas().end())
                    resting->transform().SetPosition(record->second.position);
            }
        }
    }
    RememberItemFlags();
}

void Controller::RemakeItems() {
    auto& scenes = world().System<engine::SceneManager>();
    // Only items made during play are recreated. For a made item the key is scene name, template
    // name, mark and number; cutting off the scene name gives the node name, and cutting at the
    // mark gives the template.
    for (const auto& [key, record] : DataRoom::datas()) {
        if (!key.starts_with(_sceneName)) continue;
        const std::string name = key.substr(_sceneName.size());
        // Searching from the end keeps a template name whole even if it contains the mark itself.
        const size_t mark = name.rfind(kMadeItemMark);
        // No mark means a designer item, which the scene already has; a name already registered
        // must not be created twice.
        if (mark == std::string::npos || _itemsDict.contains(name)) continue;
        // A template gone from the game is logged by the instantiation and leaves the item out.
        engine::Node* node =
            scenes.Instantiate(std::string_view(name).substr(0, mark), record.position, {});
        Item* item = node ? node->GetComponent<Item>() : nullptr;
        if (!item) {
            if (node) node->Destroy();
            continue;
        }
        // Named before Register, as in AddItem, and with the saved name, so InitItem finds the
        // record.
        node->SetName(name);
        Register(*item);
    }
}

void Controller::InitItem() {
    std::map<std::string, ItemData>& records = DataRoom::datas();
    // Items whose container is gone rest on the floor once every list is rebuilt.
    std::vector<Item*> homeless;
    for (const engine::Ref<Item>& ref : _items) {
        Item* item = ref.get();
        if (!item) continue;
        const std::string& name = item->node().name();
        const auto found = records.find(ItemNameSave(name));
        if (found == records.end()) continue;
        ItemData& record = found->second;

        // The live item and its record share one set of flags from now on.
        if (record.dataStatus)
            item->dataStatus = record.dataStatus;
        else
            record.dataStatus = item->dataStatus;
        item->transform().SetPosition(record.position);
        if (item->dataStatus->isEated || item->dataStatus->isWear) {
            engine::Log::Info(name + " :EATED or WEAR");
            item->node().SetActive(false);
        }

        if (record.itemContain.empty()) {
            item->SetItemContain(nullptr);
        } else if (Item* container = FindItem(record.itemContain)) {
            item->SetItemContain(container);
        } else {
            engine::Log::Info("dict null: " + GetItemName(record.itemContain));
            // Landing is postponed because the floor's own list may still be cleared later in this
            // loop, which would drop the item again.
            homeless.push_back(item);
        }
        item->itemOnOff = record.itemOnOff.empty() ? nullptr : FindItem(record.itemOnOff);

        if (auto* garment = dynamic_cast<RoomGarment*>(item); garment && !record.costume.empty()) {
            garment->RestoreCostume(record.costume, record.costumeColor);
            // Relies on the container link set just above, so the costume and hanger steps cannot
            // move ahead of it.
            if (Item* rail = item->itemContain(); rail && rail->hanger) {
                garment->Hanger(*rail);
                garment->Fold(false);
            }
        }
        // The flags are shared with the record, so this overrides the saved state there as well.
        if (item->type == ItemType::Griller) item->dataStatus->isOn = true;

        // The record replaces the designer list entirely; keys that no longer match an item are
        // dropped.
        item->itemPutOns.clear();
        for (const std::string& key : record.itemPutOns)
            if (Item* resting = FindItem(key)) item->itemPutOns.emplace_back(resting);
    }
    // Waits until the whole loop is done, so grills are checked with all lists and flags restored.
    for (ItemGrill* grill : world().FindComponents<ItemGrill>(true))
        grill->CheckStatus();
    for (Item* item : homeless)
        LandOnFloor(*item);

    // A container without a record keeps its designer list: what was restored elsewhere leaves
    // it, so nothing rests in two places.
    for (const engine::Ref<Item>& ref : _items) {
        Item* container = ref.get();
        if (!container || records.contains(ItemNameSave(container->node().name()))) continue;
        // An item without a record stays, since nothing placed it elsewhere. A cup saved in a box
        // leaves an unrecorded shelf, while an unrecorded cup remains on it.
        std::erase_if(container->itemPutOns, [&](const engine::Ref<Item>& resting) {
            return resting && resting->itemContain() != container &&
                   records.contains(ItemNameSave(resting->node().name()));
        });
    }
}

void Controller::InitCharacter() {
    if (!_dataCharacterInRooms) return;
    _restored.clear();
    // A copy: the list is rebuilt by the next save, not while it is read.
    const DataCharacterInRoom::List records = *_dataCharacterInRooms;
    for (const CharacterInRoomData& record : records)
        RestoreCharacter(record);
}

void Controller::RestoreCharacter(const CharacterInRoomData& record) {
    if (!_characterInRoomTemplate.valid()) {
        engine::Log::Warning("Controller: no characterInRoomTemplate for the room's characters");
        return;
    }
    engine::Node* node = world().System<engine::SceneManager>().Instantiate(
        _characterInRoomTemplate, record.position, engine::Vec3{});
    Item* character = node ? node->GetComponent<Item>() : nullptr;
    auto* self = dynamic_cast<RoomCharacter*>(character);
    // Covers a failed instantiation, a missing Item and an Item that is no RoomCharacter, since a
    // cast of null gives null.
    if (!self) {
        if (node) node->Destroy();
        return;
    }
    // A record made at a door has no scale: the template's stays.
    if (record.scale != engine::Vec3{}) node->transform().SetLocalScale(record.scale);
    const bool flip = record.scale.x < 0;
    self->Restore(record);

    Item* container = record.itemContain.empty() ? nullptr : FindItem(record.itemContain);
    if (container) {
        // Only the list is filled here; the link back to the container is set by the later loops
        // of InitRoomFromData.
        container->itemPutOns.emplace_back(character);
        const int index = record.indexSeat;
        // A character saved without a seat has index -1. With two seats, index 2 is also refused,
        // and the character stays in the container unseated.
        if (container->sit && index >= 0 && index < static_cast<int>(container->seats.size())) {
            Seat& seat = container->seats[static_cast<size_t>(index)];
            seat.seated = true;
            character->SetSeat(container, &seat);
            character->SetIndexSeat(index);
            if (auto* barber = dynamic_cast<ItemMachine*>(container->baberMachine.get()))
                barber->SetSlotCharacter(*character);
        }
    } else {
        if (!record.itemContain.empty())
            engine::Log::Info("dict null: " + GetItemName(record.itemContain));
        // Unlike LandOnFloor, this keeps the saved height.
        RestOnFloor(*character);
    }
    self->SetInRoom(true);

    engine::Ref<Item> restored(character);
    // The hand keys are copied into the closure because the record belongs to a local list that is
    // gone when the delay ends.
    _pendingRestores.push_back(
        engine::Tweens::DelayedCall(kCharacterRestoreDelay, [this, restored, flip,
                                                             left = record.itemHandLeft,
                                                             right = record.itemHandRight] {
            if (restored) FinishCharacterRestore(*restored, flip, left, right);
        }).SetTarget(*this));
    _restored.push_back(restored);
}

void Controller::FinishCharacterRestore(Item& character, bool flip, const std::string& handLeft,
                                        const std::string& handRight) {
    ScaleBy(character.transform(), kRoomScale);
    if (flip) {
        engine::Vec3 scale = character.transform().localScale();
        scale.x = -scale.x;
        character.transform().SetLocalScale(scale);
    }
    // Not tested for null, because RestoreCharacter queues only characters that passed this cast.
    auto* self = dynamic_cast<RoomCharacter*>(&character);
    for (const auto& [key, left] : {std::pair{&handLeft, true}, std::pair{&handRight, false}}) {
        if (key->empty()) continue;
        Item* held = FindItem(*key);
        // A held item that no longer exists, or a hand already filled, is skipped without
        // affecting the other hand.
        if (!held || !self->IsHandEmpty(left)) continue;
        held->ResetItem();
        self->Hold(*held, left);
    }
}

void Controller::InitDataCamera() {
    const RoomScene* room = RoomScene::Find(_sceneName);
    if (!room || !_camera) return;
    const engine::Vec3 saved = room->camera().value();
    engine::Vec3 position = _camera->transform().position();
    // A record from another layout (or edited by hand) cannot put the camera outside the room.
    position.x = std::clamp(saved.x, _minXCamera, _maxXCamera);
    position.y = 0;
    // The never-saved default keeps the scene's depth, so the room stays within the clip planes.
    if (saved != DataRoom::kCameraStart) position.z = saved.z;
    _camera->transform().SetPosition(position);
}

// Sets both sides of the link and adds the item at most once, so repeated calls are harmless.
// Without a floor the item simply has no container.
void Controller::RestOnFloor(Item& item) {
    Item* floorItem = _floor.get();
    item.SetItemContain(floorItem);
    if (!floorItem) return;
    auto& list = floorItem->itemPutOns;
    if (std::find(list.begin(), list.end(), engine::Ref<Item>(&item)) == list.end())
        list.emplace_back(&item);
}

// Changes only the height; x stays, and depth is left to the next SortItem.
void Controller::LandOnFloor(Item& item) {
    RestOnFloor(item);
    engine::Vec3 position = item.transform().position();
    position.y = _minYItem;
    item.transform().SetPosition(position);
}

// Passes on only floors that still exist, and depends on InitRoomFromData having filled
// _itemFloors.
void Controller::SortItem() {
    std::vector<Item*> floors;
    floors.reserve(_itemFloors.size());
    for (const engine::Ref<Item>& ref : _itemFloors)
        if (ref) floors.push_back(ref.get());
    RoomDrawOrder::Sort(floors);
}

// Keeps one entry per slot of _items, blank for empty ones, because SaveDataItem matches the two
// by index. The status is shared, so an item eaten later and then destroyed can still be saved as
// eaten.
void Controller::RememberItemFlags() {
    _itemFlags.clear();
    for (const engine::Ref<Item>& ref : _items)
        _itemFlags.push_back(ref ? ItemFlags{ItemNameSave(ref->node().name()), ref->dataStatus}
                                 : ItemFlags{});
}

}  // namespace game
