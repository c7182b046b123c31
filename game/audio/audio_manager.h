#pragma once
// The one persistent audio manager: hands out pooled players (AudioScript) for configured sounds
// and holds the two global volumes every player follows at once. Made on the first Play (or by a
// copy placed in a scene) and kept until the app quits; its players live under its node.
//
//   AudioManager::Play(FactorySound::instance()->dropSound, item.position(), false);  // one-shot
//   _music = AudioManager::Play(factory->houseBGM, true);      // kept, to fade out later
//   AudioManager::volumeMusic().SetValue(0);                   // every music player goes quiet
//
// Each player is a node named "Vantle.Framework.AudioScript" with an AudioSource, built in code
// by the pool when it has no idle one (none are made in advance). The players put the global
// volumes into their sources' own volumes, so the engine's music and sound volumes (AudioSystem)
// stay at 1. Main thread only.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/audio/audio_script_ref.h"
#include "game/framework/mono_singleton.h"
#include "game/framework/object_pool.h"
#include "game/persistence/v_value.h"

namespace game {

class AudioConfig;
class AudioScript;

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    // How many idle players the pool makes room for at first, and keeps at most.
    static constexpr int kPoolCapacity = 10;
    static constexpr int kPoolMaxSize = 10000;

    // The global music and sound volumes, 0..1, 1 at start. Boot keeps them equal to the stored
    // settings.
    [[nodiscard]] static VValue<float>& volumeMusic();
    [[nodiscard]] static VValue<float>& volumeSound();

    // Plays config from a pooled player placed at position; none (and no sound) when config has
    // no clip or the app is quitting.
    static AudioScriptRef Play(const AudioConfig& config, engine::Vec3 position, bool loop);
    // The same at (0, 0, 0).
    static AudioScriptRef Play(const AudioConfig& config, bool loop);
    // Gives a player back to the pool; a player that is already back is left alone.
    static void ReturnPool(AudioScript& audioScript);

    // The players this manager has made, and how many of them wait in the pool.
    [[nodiscard]] int countAll() { return pool().CountAll(); }
    [[nodiscard]] int countInactive() { return pool().CountInactive(); }

private:
    using Pool = ObjectPool<engine::Ref<AudioScript>>;

    // Made on first use: a manager made during a scene load is handed out before it wakes.
    Pool& pool();
    // A new player's node, carrying its audio source and its AudioScript.
    engine::Ref<AudioScript> CreatePlayer();

    std::unique_ptr<Pool> _pool;
};

}  // namespace game
