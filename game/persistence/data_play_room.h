#pragma once
// The play room: coins and tickets lying about (by id, with their last positions) and the prizes
// already bought with tickets.
//
// The live room items these records point at are scene objects: they are never saved, so after
// a restart every such link is empty and only the positions remain.

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/framework/item_price_name.h"
#include "game/persistence/unknown_fields.h"
#include "game/persistence/v_data_block.h"

namespace game {

class Item;

// A coin or ticket: the live item while the room is open, and its last position.
struct ItemDataPos {
    engine::Ref<Item> item;  // not saved
    engine::Vec3 pos;
    UnknownFields unknownFields;

    void SetDataPos(engine::Vec3 position) { pos = position; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("pos", self.pos);
    }
};

class DataPlayRoom final : public VDataBlock<DataPlayRoom> {
public:
    // Ids are drawn from [0, kMaxItemId).
    static constexpr int kMaxItemId = 100000;

    // Kept for the piano machine while the room is open; never saved.
    [[nodiscard]] static std::vector<engine::Ref<Item>>& PianoMachineItems();
    [[nodiscard]] static std::map<int, ItemDataPos>& CoinItems();
    [[nodiscard]] static std::map<int, ItemDataPos>& TicketItems();
    [[nodiscard]] static std::map<ItemPriceName, bool>& ItemPriceTicket();

    // Stores a coin under a random id not yet in use, and answers the id.
    static int AddCoinItem(engine::Ref<Item> item, engine::Vec3 pos);
    // The same for a ticket; coin and ticket ids are drawn independently.
    static int AddTicketItem(engine::Ref<Item> item, engine::Vec3 pos);
    // Removes the entry of the id if there is one.
    static void RemoveCoinItem(int id);
    static void RemoveTicketItem(int id);

    // Whether the prize was bought; asking about one not yet recorded records it as not bought.
    [[nodiscard]] static bool GetItemPriceTicket(ItemPriceName name);
    static void SetItemPriceTicket(ItemPriceName name);

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    static int AddItem(std::map<int, ItemDataPos>& items, engine::Ref<Item> item, engine::Vec3 pos);

    std::vector<engine::Ref<Item>> _pianoMachineItems;
    std::map<int, ItemDataPos> _coinItems;
    std::map<int, ItemDataPos> _ticketItems;
    std::map<ItemPriceName, bool> _itemPriceTicket;
};

template <class Self, class Visit>
void DataPlayRoom::Fields(Self& self, Visit& visit) {
    visit("_coinItems", self._coinItems);
    visit("_ticketItems", self._ticketItems);
    visit("_itemPriceTicket", self._itemPriceTicket);
}

extern template class VDataBlock<DataPlayRoom>;

}  // namespace game
