/*
 * Plays configured sounds on pooled players. Play takes an idle player or has CreatePlayer build
 * one, places and starts it, and answers a handle tied to that one play. The player later comes
 * back through ReturnPool, and the pool's hooks tell it when it leaves and when it returns.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "game/audio/audio_config.h"
#include "game/audio/audio_script.h"

namespace game {

VValue<float>& AudioManager::volumeMusic() {
    // A function-local static, so the volume can be read, set and subscribed to before any manager
    // exists.
    static VValue<float> volume(1.0f);
    return volume;
}

VValue<float>& AudioManager::volumeSound() {
    static VValue<float> volume(1.0f);
    return volume;
}

AudioScriptRef AudioManager::Play(const AudioConfig& config, engine::Vec3 position, bool loop) {
    // Checked before instance(), so a config without a clip neither makes the manager nor takes a
    // player.
    if (!config.clip()) return {};
    AudioManager* manager = instance();
    if (!manager) return {};
    engine::Ref<AudioScript> player = manager->pool().Get();
    if (!player) return {};
    player->SetEnabled(true);
    // Placed before it starts, so a positional sound starts at the volume of where it is.
    player->node().transform().SetPosition(position);
    player->Play(config, loop);
    return AudioScriptRef(*player);
}

AudioScriptRef AudioManager::Play(const AudioConfig& config, bool loop) {
    return Play(config, engine::Vec3{}, loop);
}

void AudioManager::ReturnPool(AudioScript& audioScript) {
    // Keeps one player from entering the pool twice, which would hand it to two sounds at once.
    if (audioScript.isInPool()) return;
    if (AudioManager* manager = instance()) manager->pool().Release(audioScript);
}

AudioManager::Pool& AudioManager::pool() {
    if (!_pool) {
        _pool =
            std::make_unique<Pool>([this] { return CreatePlayer(); },
                                   [](const engine::Ref<AudioScript>& p) { p->OnTakenFromPool(); },
                                   [](const engine::Ref<AudioScript>& p) { p->OnReturnedToPool(); },
                                   false, true, kPoolCapacity, kPoolMaxSize);
    }
    return *_pool;
}

engine::Ref<AudioScript> AudioManager::CreatePlayer() {
    engine::Node& node = world().CreateNode("Vantle.Framework.AudioScript");
    // The source goes on first: AudioScript's Awake asks for it and asserts that it is there.
    node.AddComponent<engine::AudioSource>();
    return node.AddComponent<AudioScript>();
}

REGISTER_COMPONENT(AudioManager);

}  // namespace game
