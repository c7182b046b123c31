#pragma once
// One pooled sound player: a node of the audio manager with an audio source. It plays a
// configured sound at the configured share of the music or sound volume, follows every change of
// those volumes at once (idle or playing), and goes back to the pool when a one-shot ends, when
// it is stopped, or when a fade-out ends.
//
// Players come from AudioManager::Play, which answers an AudioScriptRef: keep that, not the
// player, to stop or fade the sound later (a one-shot's player goes back by itself and may play
// another sound by then). Timers and fades run on real time, so they go on while game time is
// paused. Main thread only.

#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_config.h"
#include "game/framework/mono_cached.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioScript final : public MonoCached {
public:
    // Plays config from its start; a one-shot (not loop) goes back to the pool after the clip's
    // length. A config without a clip stops the player instead (as PlayFadeIn does).
    void Play(const AudioConfig& config, bool loop);
    // Plays config rising from silence over fadeDuration (at most the clip's length); a one-shot
    // goes back to the pool when its clip has played out.
    void PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop);
    // Fades to silence over duration, then stops.
    void FadeOut(float duration);
    // Stops the sound and gives the player back to the pool. Ignored for a player that is already
    // back, and once the audio manager is gone (the app quitting).
    void Stop();

    // The configured share of its global volume: volumeScale times the music volume for music,
    // else the sound volume; 0 before the first play.
    [[nodiscard]] float GetVolume() const;
    // Applies GetVolume() to the audio source (muted at 0), keeping a running fade's share.
    void UpdateVolume();

    [[nodiscard]] engine::AudioSource& audioSource();
    // Changes each time the player goes back to the pool: which play an AudioScriptRef belongs
    // to.
    [[nodiscard]] uint64_t playToken() const { return _playToken; }
    // Back in the pool, waiting for its next sound.
    [[nodiscard]] bool isInPool() const { return _inPool; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class AudioManager;

    void Construct(const AudioConfig& config, bool loop);
    // Stops after this many seconds of real time.
    void StopAfter(float seconds);
    // Tweens the fade share to `share` over seconds of real time.
    engine::Tween FadeTo(float share, float seconds);
    void SetFadeShare(float share);
    void OnVolumeChanged(const float&) { UpdateVolume(); }
    // The pool's hooks.
    void OnTakenFromPool();
    void OnReturnedToPool();

    std::optional<AudioConfig> _config;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Tween _tween;
    // The share of GetVolume() a fade lets through (1 without one), so a volume change during a
    // fade applies at once and the fade goes on from there.
    float _fadeShare = 1;
    uint64_t _playToken = 0;
    bool _inPool = false;
};

}  // namespace game
