/*
 * Plays one audio source under the sound switch or the music switch of SoundManager. Awake takes
 * the source and its volume, and the other methods do nothing while there is no source.
 */
#include "game/audio/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/audio/sound_manager.h"

namespace game::VantleCommon {

engine::AudioSource* Sound::audioSound() const {
    return _audioSound.get();
}

void Sound::Play() {
    engine::AudioSource* source = audioSound();
    if (!source) return;
    if (isMusic) {
        // Every music sound takes its volume from the switch before one starts.
        SoundManager::OnMusic(SoundManager::onMusic);
        // Music starts even when switched off, at volume 0 if it is registered, so switching music
        // on later makes it heard without another Play.
        source->Play();
    } else if (SoundManager::onSound) {
        source->Play();
    }
}

void Sound::Stop() {
    if (engine::AudioSource* source = audioSound()) source->Stop();
}

void Sound::ResetVolumn() {
    SetVolumn(_startVolumn);
}

void Sound::SetVolumn(float volume) {
    if (engine::AudioSource* source = audioSound()) source->volume = volume;
}

void Sound::Awake() {
    _audioSound = GetComponent<engine::AudioSource>();
    // Taken once, so muting cannot overwrite it: a source at 0.6 goes to 0 and comes back to 0.6.
    if (_audioSound) _startVolumn = _audioSound->volume;
}

REGISTER_COMPONENT(Sound,
                   [](Sound& self, const engine::FieldReader& in) { in("isMusic", self.isMusic); });

}  // namespace game::VantleCommon
