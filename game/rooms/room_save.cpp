// Controller: the room's save into DataRoom (items, camera, the saved flag) and this room's
// list of DataCharacterInRoom, and the save keys of items.

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/persistence/data_room.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_garment.h"
#include "game/rooms/room_scenes.h"

namespace game {

std::string Controller::ItemNameSave(const std::string& nameItem) const {
    return _sceneName + nameItem;
}

std::string Controller::GetItemName(const std::string& nameItem) const {
    if (nameItem.empty() || _sceneName.empty()) return nameItem;
    std::string name = nameItem;
    for (size_t at = name.find(_sceneName); at != std::string::npos; at = name.find(_sceneName, at))
        name.erase(at, _sceneName.size());
    return name;
}

std::string Controller::MadeItemName(const std::string& templateName) const {
    const std::string stem = templateName + kMadeItemMark;
    for (int number = 1;; ++number) {
        std::string name = stem + std::to_string(number);
        if (!_itemsDict.contains(name) && !DataRoom::datas().contains(ItemNameSave(name)))
            return name;
    }
}

void Controller::AddItem(Item& item, const engine::Template& madeFrom) {
    item.node().SetName(MadeItemName(madeFrom.name()));
    Register(item);
    _itemFlags.push_back({ItemNameSave(item.node().name()), item.dataStatus});
}

void Controller::SaveDataRoom() {
    SettleForSave();
    SaveDataCharacter();
    SaveDataItem();
    SaveDataCamera();
    DataRoom::isSaved().SetValue(true);
    DataRoom::Save();
    // With the room's block, so the visit counter it carries never goes to the file without
    // the characters that visit left in the room.
    DataCharacterInRoom::Save();
    engine::Log::Info("SAVE DATA: " + _sceneName);
}

void Controller::SettleForSave() {
    for (engine::Tween& pending : _pendingRestores)
        pending.Complete();
    _pendingRestores.clear();
    // A finger still holding an item lets go of it (the app is going away, or the room).
    if (Item* held = _itemSelect.get(); _selectItem && held && !held->swipe)
        held->Fall(nullptr, nullptr, false);
    for (Item* item : world().FindComponents<Item>())
        item->FinishMoves();
}

void Controller::SaveDataCharacter() {
    if (!_dataCharacterInRooms) return;
    DataCharacterInRoom::List& list = *_dataCharacterInRooms;
    list.clear();
    for (Item* item : world().FindComponents<Item>()) {
        if (item->type != ItemType::Character) continue;
        auto* character = dynamic_cast<RoomCharacter*>(item);
        // One on its way through a door stays in this room until the room really changes.
        if (!character || !(character->inRoom() || item == _characterThroughDoor.get())) continue;
        const engine::Transform& transform = item->transform();
        CharacterInRoomData record;
        record.position = transform.position();
        record.rotation = transform.eulerAngles();
        record.scale = transform.localScale();
        record.id = character->id();
        record.skinType = character->skinType();
        record.characterData = character->characterData();
        record.characterState = character->characterState();
        record.isEquipSuitTech = character->isEquipSuitTech();
        record.indexSeat = item->seat() ? item->indexSeat() : -1;
        record.nameAnim = character->nameAnim();
        if (Item* container = item->itemContain())
            record.itemContain = ItemNameSave(container->node().name());
        const std::array<Item*, 2> held = character->heldItems();
        if (held[0]) record.itemHandLeft = ItemNameSave(held[0]->node().name());
        if (held[1]) record.itemHandRight = ItemNameSave(held[1]->node().name());
        character->SetCharacterInRoomData(record);
        list.push_back(std::move(record));
    }
}

void Controller::SaveDataItem() {
    for (size_t i = 0; i < _items.size(); ++i) {
        Item* item = _items[i].get();
        if (!item) {
            // Gone from the scene: an item eaten or worn stays so, whether or not it was ever
            // saved before; any other keeps the record it had.
            const ItemFlags* flags = i < _itemFlags.size() ? &_itemFlags[i] : nullptr;
            if (flags && flags->status && (flags->status->isEated || flags->status->isWear))
                DataRoom::Get(flags->key).dataStatus = flags->status;
            continue;
        }
        ItemData& record = DataRoom::Get(ItemNameSave(item->node().name()));
        record.dataStatus = item->dataStatus;
        record.position = item->transform().position();
        const Item* container = item->itemContain();
        record.itemContain = container ? ItemNameSave(container->node().name()) : std::string();
        const Item* gate = item->itemOnOff.get();
        record.itemOnOff = gate ? ItemNameSave(gate->node().name()) : std::string();
        if (const auto* garment = dynamic_cast<const RoomGarment*>(item)) {
            record.costume = garment->costumeName();
            record.costumeColor = garment->color();
        }
        record.itemPutOns.clear();
        for (const engine::Ref<Item>& resting : item->itemPutOns)
            if (resting) record.itemPutOns.push_back(ItemNameSave(resting->node().name()));
    }
}

void Controller::SaveDataCamera() {
    const RoomScene* room = RoomScene::Find(_sceneName);
    if (room && _camera) room->camera().SetValue(_camera->transform().position());
}

}  // namespace game
