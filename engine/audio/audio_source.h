#pragma once
// Plays a clip from its node: one-shot or looping, with its own volume, mute and pitch, and
// positional fading by distance from the listener.
//
//   auto& source = node.AddComponent<AudioSource>();
//   source.clip = AudioClip::Load("pop");
//   source.volume = 0.8f;
//   source.Play();
//   Tweens::Volume(source, 0, 0.5f).SetUpdate(true).OnComplete([&source] { source.Stop(); });
//
// Playing takes a channel from the world's AudioSystem: a Sound source takes one of the pooled
// effect channels (the oldest sound is cut when all are busy); a Music source takes the music
// channel, cross-fading from the track that played there before (that track's source then stops
// playing). The sound runs on real time: a time scale of 0 does not stop it.
//
// The fields may change at any time. Volume, mute and the positional fields apply from the end of
// the frame they changed in; clip, loop and pitch from the next Play(). Pitch resamples the clip
// (like a tape played faster): 2 is an octave up and half as long. Values out of range are
// clamped when used: volume and spatialBlend to 0..1, pitch to 0.1..4.
//
// Positional fading: at spatialBlend 1 the volume is scaled by DistanceGain(rolloff, minDistance,
// maxDistance, d), d the 2D distance (x, y) from the listener: the enabled AudioListener enabled
// first, else the main camera; with neither, nothing fades. spatialBlend 0 (the default) ignores
// position; values between blend the two. There is no stereo panning.
//
// Disabling the source (or its node) or destroying it stops it. With playOnAwake it plays each
// time it is enabled.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/audio/distance_gain.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    // ---- Designer fields ----
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    bool playOnAwake = false;
    AudioOutput output = AudioOutput::Sound;
    float spatialBlend = 0;  // 0: everywhere alike; 1: fades with distance
    float minDistance = 1;   // world units of full volume
    float maxDistance = 500;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;

    // Plays the clip from its start (again, when it was playing). Without a clip, or while the
    // source is disabled or its node inactive, nothing plays.
    void Play();
    // Stops at once; a paused sound is stopped too.
    void Stop();
    // Holds the sound where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Sounding now: played, not paused, stopped, finished, replaced on the music channel nor cut
    // for a newer sound.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const;
    // The mixer channel it plays on, or -1.
    [[nodiscard]] int channel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] AudioSystem* system() const;

    uint64_t _voice = 0;  // the system's id of what this source plays; 0: nothing yet
};

}  // namespace engine
