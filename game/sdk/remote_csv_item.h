#pragma once
// The room object table: which room objects need a rewarded ad, into DataItemAds by lock key.
// The rows stay readable (Configs).

#include "game/persistence/unlock_blocks.h"
#include "game/sdk/remote_csv_table.h"

namespace game {

class RemoteCsvItem final : public RemoteCSVTable<DataItemAds, RemoteItemAdsRow> {
protected:
    [[nodiscard]] int versionRemote() const override;
    bool ParseCSV(std::string_view data) override;
    bool SaveRemoteData() override;
};

}  // namespace game
