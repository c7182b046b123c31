/*
 * Starts and controls one sound at a time for a component. The source keeps only a voice id; the
 * AudioSystem holds the playing state, so each query looks the id up again and an id no longer
 * found counts as not playing. Play may create the system, while the other calls do nothing or
 * report silence without one. The registration at the end fills the fields from content and
 * reports values out of range.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/enum_names.h"

namespace engine {

void AudioSource::Play() {
    // Only a live source plays: disabling is what stops it.
    if (!isActiveAndEnabled()) return;
    AudioSystem& audio = world().System<AudioSystem>();
    // Stops the previous voice while its id is still known; once overwritten, this source could no
    // longer stop or pause it.
    audio.Stop(_voice);
    _voice = audio.Start(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = system()) audio->Stop(_voice);
}

void AudioSource::Pause() {
    if (AudioSystem* audio = system()) audio->SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = system()) audio->SetPaused(_voice, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = system();
    const AudioSystem::Voice* v = audio ? audio->Find(_voice) : nullptr;
    return v && !v->paused;
}

bool AudioSource::isPaused() const {
    const AudioSystem* audio = system();
    const AudioSystem::Voice* v = audio ? audio->Find(_voice) : nullptr;
    return v && v->paused;
}

int AudioSource::channel() const {
    const AudioSystem* audio = system();
    return audio ? audio->ChannelOf(_voice) : -1;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSystem* AudioSource::system() const {
    return world().FindSystem<AudioSystem>();
}

REGISTER_ENUM(AudioOutput, {"Sound", AudioOutput::Sound}, {"Music", AudioOutput::Music});
REGISTER_ENUM(AudioRolloff, {"Linear", AudioRolloff::Linear},
              {"Logarithmic", AudioRolloff::Logarithmic});

REGISTER_COMPONENT(AudioSource, [](AudioSource& self, const FieldReader& in) {
    std::string clip;
    // A clip name that does not load is reported against its field, and the source is left with a
    // null clip.
    if (in("clip", clip)) {
        self.clip = AudioClip::Load(clip);
        if (!self.clip) in.Fail("clip", "no sound named '" + clip + "'");
    }
    in("loop", self.loop);
    // The range is tested only when the field was read. Values set later from code do not pass
    // through here.
    if (in("volume", self.volume) && (self.volume < 0 || self.volume > 1))
        in.Fail("volume", "volume must be in 0..1");
    in("mute", self.mute);
    if (in("pitch", self.pitch) && (self.pitch < 0.1f || self.pitch > 4))
        in.Fail("pitch", "pitch must be in 0.1..4");
    in("playOnAwake", self.playOnAwake);
    in("output", self.output);
    if (in("spatialBlend", self.spatialBlend) && (self.spatialBlend < 0 || self.spatialBlend > 1))
        in.Fail("spatialBlend", "spatialBlend must be in 0..1");
    if (in("minDistance", self.minDistance) && self.minDistance < 0)
        in.Fail("minDistance", "minDistance must not be negative");
    // Read after minDistance, because it is compared with it: a minimum of 10 with a maximum of 5
    // is reported.
    if (in("maxDistance", self.maxDistance) && self.maxDistance < self.minDistance)
        in.Fail("maxDistance", "maxDistance must not be below minDistance");
    in("rolloff", self.rolloff);
});

}  // namespace engine
