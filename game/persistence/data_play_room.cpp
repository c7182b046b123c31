/*
 * Gives static access to the single play room block. The list and map accessors hand out the live
 * containers, so an edit through them changes the block at once. Coins and tickets share one
 * insertion routine but keep separate maps, so an id means something only together with its map.
 */
#include "game/persistence/data_play_room.h"

#include "engine/core/random.h"

namespace game {

template class VDataBlock<DataPlayRoom>;

std::vector<engine::Ref<Item>>& DataPlayRoom::PianoMachineItems() {
    return instance()._pianoMachineItems;
}
std::map<int, ItemDataPos>& DataPlayRoom::CoinItems() {
    return instance()._coinItems;
}
std::map<int, ItemDataPos>& DataPlayRoom::TicketItems() {
    return instance()._ticketItems;
}
std::map<ItemPriceName, bool>& DataPlayRoom::ItemPriceTicket() {
    return instance()._itemPriceTicket;
}

int DataPlayRoom::AddItem(std::map<int, ItemDataPos>& items, engine::Ref<Item> item,
                          engine::Vec3 pos) {
    int id = 0;
    // Draws again while the id is taken, because the assignment below would overwrite the record
    // already stored under it.
    do {
        id = engine::Random::Range(0, kMaxItemId);
    } while (items.contains(id));
    items[id] = ItemDataPos{item, pos};
    return id;
}

int DataPlayRoom::AddCoinItem(engine::Ref<Item> item, engine::Vec3 pos) {
    return AddItem(instance()._coinItems, item, pos);
}

int DataPlayRoom::AddTicketItem(engine::Ref<Item> item, engine::Vec3 pos) {
    return AddItem(instance()._ticketItems, item, pos);
}

void DataPlayRoom::RemoveCoinItem(int id) {
    instance()._coinItems.erase(id);
}
void DataPlayRoom::RemoveTicketItem(int id) {
    instance()._ticketItems.erase(id);
}

bool DataPlayRoom::GetItemPriceTicket(ItemPriceName name) {
    return instance()._itemPriceTicket[name];
}
void DataPlayRoom::SetItemPriceTicket(ItemPriceName name) {
    instance()._itemPriceTicket[name] = true;
}

}  // namespace game
