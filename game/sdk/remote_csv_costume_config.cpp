/*
 * Applies the costume price table: parsed rows wait in _configs until saving copies them into
 * DataCostume, with the version and URL taken from RemoteConfig::CONFIG.
 */
#include "game/sdk/remote_csv_costume_config.h"

#include "engine/scene/component_registry.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/sdk/remote_config.h"

namespace game {

int RemoteCSVCostumeConfig::versionRemote() const {
    return RemoteConfig::CONFIG.costumePriceConfigVersion;
}

std::string RemoteCSVCostumeConfig::urlRemote() const {
    return RemoteConfig::CONFIG.costumePriceConfigURL;
}

bool RemoteCSVCostumeConfig::ParseCSV(std::string_view data) {
    return TakeRows(RemoteCsvRows::ParseCostumes(data, "RemoteCSVCostumeConfig"));
}

bool RemoteCSVCostumeConfig::SaveRemoteData() {
    for (const RemoteCostumeRow& row : _configs) {
        CostumeData& costume = DataCostume::Get(row.skin);
        costume.isReward = row.isReward;
        costume.isChangeColor = row.isChangeColor;
    }
    const bool saved = DataCostume::Save();
    // Posted after the loop so listeners read the new flags, and even when the save failed, since
    // the costumes have already changed.
    StaticBus<EventCostumeChoiceItemUpdate>::Post();
    return saved;
}

REGISTER_COMPONENT(RemoteCSVCostumeConfig, RemoteCSV::ReadFields);

}  // namespace game
