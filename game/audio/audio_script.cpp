/*
 * Runs one sound at a time on a pooled player. Play and PlayFadeIn set up the source through
 * Construct, then leave a single tween in charge of what comes next: a one-shot's end timer or a
 * fade. Both ways of ending lead to Stop, which gives the player back through AudioManager. Source
 * volume is the config's share times the global volume times the fade share, worked out again
 * whenever one of them changes.
 */
#include "game/audio/audio_script.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"

namespace game {

void AudioScript::Play(const AudioConfig& config, bool loop) {
    if (!config.clip()) {
        Stop();
        return;
    }
    // A timer or fade left from the previous sound would otherwise call Stop in the middle of this
    // one.
    _tween.Kill();
    // A player that was faded out still has a share of 0 here and would play silently.
    _fadeShare = 1;
    Construct(config, loop);
    if (!loop) StopAfter(config.clip()->length());
}

void AudioScript::PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop) {
    if (!config.clip()) {
        Stop();
        return;
    }
    _tween.Kill();
    _fadeShare = 0;
    Construct(config, loop);
    const float length = config.clip()->length();
    // With a 3 second clip, a fade of 1 leaves 2 seconds for StopAfter. A fade of 5 is cut to 3,
    // leaving nothing, so the player stops as the fade completes.
    const float fade = std::clamp(fadeDuration, 0.0f, length);
    _tween = FadeTo(1, fade).OnComplete([this, length, fade, loop] {
        if (loop) return;
        if (length - fade > 0)
            StopAfter(length - fade);
        else
            Stop();
    });
}

void AudioScript::FadeOut(float duration) {
    // This also drops a one-shot's end timer, so from here on the fade alone decides when the
    // player goes back.
    _tween.Kill();
    _tween = FadeTo(0, duration).OnComplete([this] { Stop(); });
}

void AudioScript::Stop() {
    if (AudioManager::isDestroyed() || _inPool) return;
    _tween.Kill();
    audioSource().Stop();
    AudioManager::ReturnPool(*this);
}

float AudioScript::GetVolume() const {
    if (!_config) return 0;
    const VValue<float>& global = _config->type() == AudioType::Music ? AudioManager::volumeMusic()
                                                                      : AudioManager::volumeSound();
    // A scale of 0.8 under a global volume of 0.5 gives 0.4.
    return _config->volumeScale() * global.value();
}

void AudioScript::UpdateVolume() {
    if (!_config) return;
    const float volume = GetVolume();
    engine::AudioSource& source = audioSource();
    // Muting looks at the volume before the fade share: at 0.4 with a share of 0 the source is
    // silent but not muted.
    source.mute = volume <= 0;
    source.volume = volume * _fadeShare;
}

engine::AudioSource& AudioScript::audioSource() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    assert(_audioSource && "an AudioScript lives on a node with an AudioSource");
    return *_audioSource;
}

void AudioScript::Awake() {
    audioSource().rolloff = engine::AudioRolloff::Linear;
    // Under the manager, every player survives scene changes with it.
    if (AudioManager* manager = AudioManager::instance()) node().SetParent(&manager->node());
    AudioManager::volumeSound().eventValueChanged.Subscribe<&AudioScript::OnVolumeChanged>(*this);
    AudioManager::volumeMusic().eventValueChanged.Subscribe<&AudioScript::OnVolumeChanged>(*this);
}

void AudioScript::OnDestroy() {
    // The global volumes are statics that outlive the player, so its subscriptions must be removed
    // here.
    _tween.Kill();
    AudioManager::volumeSound().eventValueChanged.Unsubscribe<&AudioScript::OnVolumeChanged>(*this);
    AudioManager::volumeMusic().eventValueChanged.Unsubscribe<&AudioScript::OnVolumeChanged>(*this);
}

void AudioScript::Construct(const AudioConfig& config, bool loop) {
    // Kept as a copy and set first, because UpdateVolume works from _config, also on later volume
    // changes.
    _config = config;
    engine::AudioSource& source = audioSource();
    source.clip = config.clip();
    source.loop = loop;
    source.minDistance = config.distance().x;
    source.maxDistance = config.distance().y;
    source.spatialBlend = config.is3D() ? 1.0f : 0.0f;
    // Music takes the engine's music channel, so a looping track is never cut for a burst of
    // effects.
    source.output =
        config.type() == AudioType::Music ? engine::AudioOutput::Music : engine::AudioOutput::Sound;
    // Set before the source starts, so the sound doesn't open at the previous sound's volume.
    UpdateVolume();
    source.Play();
}

void AudioScript::StopAfter(float seconds) {
    // Held in _tween, so a new play, a fade or a stop cancels it.
    _tween = engine::Tweens::SystemOf(*this)
                 .DelayedCall(
                     seconds, [this] { Stop(); }, true)
                 .SetTarget(*this);
}

engine::Tween AudioScript::FadeTo(float share, float seconds) {
    return engine::Tweens::To<float>(
               *this, [this] { return _fadeShare; }, [this](float s) { SetFadeShare(s); }, share,
               seconds)
        .SetUpdate(true);
}

void AudioScript::SetFadeShare(float share) {
    _fadeShare = share;
    UpdateVolume();
}

void AudioScript::OnTakenFromPool() {
    _inPool = false;
    node().SetActive(true);
}

void AudioScript::OnReturnedToPool() {
    _inPool = true;
    // Handles of the sound that ended read as none from now on.
    ++_playToken;
    node().SetActive(false);
}

}  // namespace game
