/*
 * Connects the room object table to its version number, its row parser and its save block, and
 * logs each lock as it is applied.
 */
#include "game/sdk/remote_csv_item.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/sdk/remote_config.h"

namespace game {

int RemoteCsvItem::versionRemote() const {
    return RemoteConfig::CONFIG.itemAdsConfigVersion;
}

bool RemoteCsvItem::ParseCSV(std::string_view data) {
    return TakeRows(RemoteCsvRows::ParseItemAds(data, "RemoteCsvItem"));
}

bool RemoteCsvItem::SaveRemoteData() {
    for (const RemoteItemAdsRow& row : _configs) {
        ItemAdsConfigData& lock = DataItemAds::Get(row.itemID);
        lock.SetTableLock(row.isAds);
        // Reads the flag back from the lock, so the log shows what the game will see.
        engine::Log::Info("DataItemAds.Get(configs[i].itemID).IsAds: " + row.itemID + ": " +
                          (lock.IsAds() ? "True" : "False"));
    }
    return DataItemAds::Save();
}

REGISTER_COMPONENT(RemoteCsvItem, RemoteCSV::ReadFields);

}  // namespace game
