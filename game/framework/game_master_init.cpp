#include "game/framework/game_master_init.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/haptics.h"
#include "engine/scene/startup_hooks.h"

namespace game {

namespace {

// Copies the stored music and sound volumes (DataSettings.musicVolume, soundVolume) into the
// audio manager (AudioManager.volumeMusic, volumeSound), now and on every change. The settings
// save record and the audio manager come with later work; until then there is nothing to copy.
void FollowStoredVolumes() {}

// The stored vibration flag (DataSettings.vibration). Until the settings save record exists,
// its default: on.
bool StoredVibration() {
    return true;
}

// Calls onChanged with each new value of the stored vibration flag. Until the settings save
// record exists, the flag never changes.
void FollowStoredVibration(void (*onChanged)(bool)) {
    (void)onChanged;
}

// Prepares the scene loader (its persistent transition object). The fading scene loader comes
// with the navigation work; until then there is nothing to prepare.
void SceneLoaderLazySetUp(engine::World&) {}

}  // namespace

void GameMasterInit::Runtime1Initialize() {
    ApplyFrameRatePolicy(engine::Application::isMobilePlatform(),
                         engine::Application::refreshRate());
    InitSettings();
}

void GameMasterInit::ApplyFrameRatePolicy(bool isMobile, int refreshRate) {
    if (!isMobile) return;
    // A screen that reports no rate would otherwise ask for 0 frames per second.
    const int rate = refreshRate > 0 ? refreshRate : kMaxMobileFrameRate;
    engine::Application::SetTargetFrameRate(std::min(rate, kMaxMobileFrameRate));
    engine::Application::SetVSyncCount(0);
}

void GameMasterInit::InitSettings() {
    FollowStoredVolumes();
    SettingsVibrationValue_EventValueChanged(StoredVibration());
    FollowStoredVibration(&SettingsVibrationValue_EventValueChanged);
}

void GameMasterInit::SettingsVibrationValue_EventValueChanged(bool isOn) {
    engine::Haptics::SetEnabled(isOn);
}

REGISTER_STARTUP_HOOK([](engine::World&) { GameMasterInit::Runtime1Initialize(); });
REGISTER_STARTUP_HOOK(SceneLoaderLazySetUp);

}  // namespace game
