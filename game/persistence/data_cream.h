/*
 * Groups the shop's four record lists in one save block, reached through static accessors that
 * return references. Fields names the lists for the visitor, and each record type then describes
 * its own members.
 */
#pragma once
// The ice-cream shop's objects between visits; the shop rebuilds the lists and saves.

#include <vector>

#include "game/persistence/cream_records.h"
#include "game/persistence/v_data_block.h"

namespace game {

class DataCream final : public VDataBlock<DataCream> {
public:
    // Reserves capacity only; the list still has size 0 until tray records are added.
    DataCream() { _trayCreamDatas.reserve(3); }  // the shop has three trays

    [[nodiscard]] static std::vector<CreamDropData>& creamDropDatas();
    [[nodiscard]] static std::vector<CreamStickData>& creamStickDatas();
    [[nodiscard]] static std::vector<CreamCakeData>& creamCakeDatas();
    // In tray order.
    [[nodiscard]] static std::vector<TrayCreamData>& trayCreamDatas();

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

    std::vector<CreamDropData> _creamDropDatas;
    std::vector<CreamStickData> _creamStickDatas;
    std::vector<CreamCakeData> _creamCakeDatas;
    std::vector<TrayCreamData> _trayCreamDatas;
};

// Defined in the header because it is a template.
template <class Self, class Visit>
void DataCream::Fields(Self& self, Visit& visit) {
    visit("_creamDropDatas", self._creamDropDatas);
    visit("_creamStickDatas", self._creamStickDatas);
    visit("_creamCakeDatas", self._creamCakeDatas);
    visit("_trayCreamDatas", self._trayCreamDatas);
}

// Stops other source files from instantiating the block implicitly; data_cream.cpp provides the
// instantiation.
extern template class VDataBlock<DataCream>;

}  // namespace game
