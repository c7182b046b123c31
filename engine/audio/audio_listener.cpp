/*
 * Adds the listener to its world's AudioSystem while enabled; on disabling, a world without that
 * system is left as it is.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"

namespace engine {

void AudioListener::OnEnable() {
    world().System<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = world().FindSystem<AudioSystem>()) audio->RemoveListener(*this);
}

REGISTER_COMPONENT(AudioListener);

}  // namespace engine
