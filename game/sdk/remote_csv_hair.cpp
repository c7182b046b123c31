/*
 * Connects the hairstyle table to its version number, its row parser and its save block; the base
 * classes hold the rest.
 */
#include "game/sdk/remote_csv_hair.h"

#include "engine/scene/component_registry.h"
#include "game/sdk/remote_config.h"

namespace game {

int RemoteCSVHair::versionRemote() const {
    return RemoteConfig::CONFIG.hairConfigVersion;
}

bool RemoteCSVHair::ParseCSV(std::string_view data) {
    return TakeRows(RemoteCsvRows::ParseItemAds(data, "RemoteCSVHair"));
}

bool RemoteCSVHair::SaveRemoteData() {
    // Hairstyles the table does not name keep the lock they had.
    for (const RemoteItemAdsRow& row : _configs)
        DataBaber::Get(row.itemID).SetTableLock(row.isAds);
    return DataBaber::Save();
}

REGISTER_COMPONENT(RemoteCSVHair, RemoteCSV::ReadFields);

}  // namespace game
