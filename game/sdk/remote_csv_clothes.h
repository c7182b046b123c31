#pragma once
// The clothes tables of the clothes shop and the bedroom: which clothes on their racks need a
// rewarded ad, into DataClothesShop or DataBedrooom. The rows are dropped after use.

#include "game/persistence/unlock_blocks.h"
#include "game/sdk/remote_csv_table.h"

namespace game {

template <class Block>
class RemoteCSVClothes : public RemoteCSVTable<Block, RemoteClothesRow> {
protected:
    bool ParseCSV(std::string_view data) override {
        return this->TakeRows(RemoteCsvRows::ParseClothes(data, this->typeName()));
    }
    bool SaveRemoteData() override {
        for (const RemoteClothesRow& row : this->_configs)
            Block::Get(row.skin).SetTableLock(row.isReward);
        return Block::Save();
    }
    void ClearCached() override { this->_configs.clear(); }
};

class RemoteCSVClothesShop final : public RemoteCSVClothes<DataClothesShop> {
protected:
    [[nodiscard]] int versionRemote() const override;
};

class RemoteCSVBedroom final : public RemoteCSVClothes<DataBedrooom> {
protected:
    [[nodiscard]] int versionRemote() const override;
};

}  // namespace game
