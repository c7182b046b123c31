/*
 * Gives the clothes shop and bedroom tables their own remote version numbers and registers both
 * components, with the designer fields read by the shared base.
 */
#include "game/sdk/remote_csv_clothes.h"

#include "engine/scene/component_registry.h"
#include "game/sdk/remote_config.h"

namespace game {

int RemoteCSVClothesShop::versionRemote() const {
    return RemoteConfig::CONFIG.clothesShopConfigVersion;
}

int RemoteCSVBedroom::versionRemote() const {
    return RemoteConfig::CONFIG.bedRoomConfigVersion;
}

REGISTER_COMPONENT(RemoteCSVClothesShop, RemoteCSV::ReadFields);
REGISTER_COMPONENT(RemoteCSVBedroom, RemoteCSV::ReadFields);

}  // namespace game
