#pragma once
// The barber's hairstyle table: which hairstyles need a rewarded ad, into DataBaber. The rows
// stay readable (Configs).

#include "game/persistence/unlock_blocks.h"
#include "game/sdk/remote_csv_table.h"

namespace game {

class RemoteCSVHair final : public RemoteCSVTable<DataBaber, RemoteItemAdsRow> {
protected:
    [[nodiscard]] int versionRemote() const override;
    bool ParseCSV(std::string_view data) override;
    bool SaveRemoteData() override;
};

}  // namespace game
