/*
 * Asks VantleAdsSdk for the app-open advertisement on two paths: on every resume, and once at
 * start-up behind a process-wide flag and the remote configuration.
 */
#include "game/sdk/vantle_app_open_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "game/sdk/remote_config.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

VantleAppOpenManager& VantleAppOpenManager::Create(engine::World& world) {
    engine::Node& node = world.CreateNode("VantleAppOpen");
    world.DontDestroyOnLoad(node);
    return node.AddComponent<VantleAppOpenManager>();
}

void VantleAppOpenManager::CheckShowAppOpenFirst() {
    engine::Log::Info("CheckShowAppOpenFirst");
    if (!s_needShowAppOpenFirst) return;
    // Cleared before the configuration is read, so a first call with showAppOpenFirst off uses up
    // the one chance too.
    s_needShowAppOpenFirst = false;
    if (RemoteConfig::CONFIG.adsConfig.showAppOpenFirst) VantleAdsSdk::ShowAppOpen();
}

void VantleAppOpenManager::Awake() {
    INSTANCE = this;
}

void VantleAppOpenManager::OnDestroy() {
    // A newer manager may have taken INSTANCE in its Awake; that one must stay.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void VantleAppOpenManager::OnApplicationPause(bool paused) {
    if (!paused) VantleAdsSdk::ShowAppOpen();
}

REGISTER_COMPONENT(VantleAppOpenManager, [](VantleAppOpenManager&, const engine::FieldReader&) {});

}  // namespace game
