/*
 * Passes play and stop requests to sounds found by name and keeps three switches in step with the
 * stored preferences. Awake publishes the instance, loads the switches and then registers the
 * sounds below its node. The switches are static, so they can be set and read without a manager,
 * but Play, Stop and the music volumes reach only the sounds of the current one.
 */
#include "game/audio/sound_manager.h"

#include <string>

#include "engine/core/haptics.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/storage/preferences.h"
#include "game/audio/sound.h"

namespace game::VantleCommon {

void SoundManager::Play(std::string_view name) {
    if (Sound* sound = Find(name)) sound->Play();
}

void SoundManager::Stop(std::string_view name) {
    if (Sound* sound = Find(name)) sound->Stop();
}

void SoundManager::OnSound(bool on) {
    onSound = on;
    Store("onSound", on);
}

void SoundManager::OnVibration(bool on) {
    onVibration = on;
    Store("onVibration", on);
}

// Sound::Play also calls this with the unchanged switch before it starts music, so it must stay
// harmless to repeat. A call puts the registered music back to its start volume or to 0, which
// overrides a volume set earlier through SetVolumn.
void SoundManager::OnMusic(bool on) {
    onMusic = on;
    Store("onMusic", on);
    SoundManager* manager = INSTANCE();
    if (!manager) return;
    for (const engine::Ref<Sound>& music : manager->listMusic) {
        if (!music) continue;
        if (on)
            music->ResetVolumn();
        else
            music->SetVolumn(0);
    }
}

void SoundManager::Vibrate() {
    if (onVibration) engine::Haptics::Short();
}

void SoundManager::VibrateMedium() {
    if (onVibration) engine::Haptics::Medium();
}

void SoundManager::Awake() {
    s_instance = this;
    world().DontDestroyOnLoad(node());
    const engine::Preferences& prefs = world().System<engine::Preferences>();
    // The default of 1 leaves a switch on until it has been stored; a stored number other than 1
    // reads as off.
    onVibration = prefs.GetInt("onVibration", 1) == 1;
    onSound = prefs.GetInt("onSound", 1) == 1;
    onMusic = prefs.GetInt("onMusic", 1) == 1;
    for (Sound* sound : node().GetComponentsInChildren<Sound>()) {
        const std::string& name = sound->node().name();
        // A second sound of one name is a designer slip: the rest stay unregistered.
        if (dicSound.contains(name)) {
            engine::Log::Info("Sound exist: " + name);
            return;
        }
        dicSound.emplace(name, sound);
        if (sound->isMusic) listMusic.emplace_back(sound);
    }
}

Sound* SoundManager::Find(std::string_view name) {
    SoundManager* manager = INSTANCE();
    if (!manager) return nullptr;
    // The map compares with std::less<>, so a string_view can be looked up without building a
    // std::string.
    const auto it = manager->dicSound.find(name);
    return it == manager->dicSound.end() ? nullptr : it->second.get();
}

void SoundManager::Store(std::string_view key, bool on) {
    // With no current world nothing is stored, but the caller has already changed the switch in
    // memory.
    if (engine::World* world = engine::World::Current())
        world->System<engine::Preferences>().SetInt(key, on ? 1 : 0);
}

REGISTER_COMPONENT(SoundManager);

}  // namespace game::VantleCommon
