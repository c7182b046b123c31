#pragma once
// The costume price table: which costumes need a rewarded ad and which can change colour, into
// DataCostume. Its URL is the remote configuration's costumePriceConfigURL when given. Open
// dress-up lists hear of it (EventCostumeChoiceItemUpdate). The rows are dropped after use.

#include "game/persistence/unlock_blocks.h"
#include "game/sdk/remote_csv_table.h"

namespace game {

class RemoteCSVCostumeConfig final : public RemoteCSVTable<DataCostume, RemoteCostumeRow> {
protected:
    [[nodiscard]] int versionRemote() const override;
    [[nodiscard]] std::string urlRemote() const override;
    bool ParseCSV(std::string_view data) override;
    bool SaveRemoteData() override;
    void ClearCached() override { _configs.clear(); }
};

}  // namespace game
