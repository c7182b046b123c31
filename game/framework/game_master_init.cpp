#include "game/framework/game_master_init.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/haptics.h"
#include "engine/scene/startup_hooks.h"
#include "game/audio/audio_manager.h"
#include "game/framework/delegate.h"
#include "game/navigation/scene_loader_helper.h"
#include "game/persistence/data_settings.h"
#include "game/persistence/v_value.h"

namespace game {

namespace {

// Copies one stored volume into the audio manager's.
void FollowMusicVolume(const float& volume) {
    AudioManager::volumeMusic().SetValue(volume);
}
void FollowSoundVolume(const float& volume) {
    AudioManager::volumeSound().SetValue(volume);
}

// Subscribes handler to the value's changes once: a later world's boot in the same process
// (tests) does not add it again.
template <class T>
void SubscribeOnce(VValue<T>& value, const Delegate<const T&>& handler) {
    value.eventValueChanged.Unsubscribe(handler);
    value.eventValueChanged.Subscribe(handler);
}

// Copies the stored music and sound volumes (DataSettings.musicVolume, soundVolume) into the
// audio manager (AudioManager.volumeMusic, volumeSound), now and on every change.
void FollowStoredVolumes() {
    AudioManager::volumeMusic().SetValue(DataSettings::musicVolume().value());
    AudioManager::volumeSound().SetValue(DataSettings::soundVolume().value());
    SubscribeOnce(DataSettings::musicVolume(), Delegate<const float&>::Of<&FollowMusicVolume>());
    SubscribeOnce(DataSettings::soundVolume(), Delegate<const float&>::Of<&FollowSoundVolume>());
}

// The stored vibration flag (DataSettings.vibration).
bool StoredVibration() {
    return DataSettings::vibration().value();
}

// Hands each new stored vibration flag to the handler boot follows it with.
struct VibrationFollower {
    void (*onChanged)(bool) = nullptr;
    void OnValueChanged(const bool& isOn) const { onChanged(isOn); }
};
VibrationFollower s_vibrationFollower;

// Calls onChanged with each new value of the stored vibration flag.
void FollowStoredVibration(void (*onChanged)(bool)) {
    s_vibrationFollower.onChanged = onChanged;
    SubscribeOnce(
        DataSettings::vibration(),
        Delegate<const bool&>::Of<&VibrationFollower::OnValueChanged>(s_vibrationFollower));
}

// Prepares the scene loader: its persistent transition object exists before any button needs it.
void SceneLoaderLazySetUp(engine::World&) {
    SceneLoaderHelper::LazyInit();
}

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
