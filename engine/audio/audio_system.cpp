/*
 * Keeps one voice per mixer channel and lets that table, not the device, decide what plays and for
 * how long. Start picks a channel, fills its voice and passes it to the device if one is open.
 * EndFrame then moves every busy voice on by the frame's real time, frees those that are over and
 * sends changed volumes to the device. Sources hold voice ids that count up from 1, so an id whose
 * sound has ended finds no channel. Application pause and a voice's own pause are separate flags,
 * and a channel sounds when neither is set.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : _world(world) {
    _pauseToken =
        world.onApplicationPause.Add([this](bool paused) { SetApplicationPaused(paused); });
}

// The handler captures this, so it has to leave the world's signal before the object goes.
AudioSystem::~AudioSystem() {
    _world.onApplicationPause.Remove(_pauseToken);
}

// ---- Device --------------------------------------------------------------------------------

bool AudioSystem::OpenDevice() {
    if (_device) return true;
    std::string why;
    _device = MixerDevice::Open(kChannelCount, why);
    if (!_device) Log::Warning("audio: no sound device (" + why + "); the game runs silently");
    if (_device && _applicationPaused)
        for (int channel = 0; channel < kChannelCount; ++channel)
            _device->Pause(channel);
    return _device != nullptr;
}

// The voices stay in the table and EndFrame goes on timing them, so sources still end on schedule.
void AudioSystem::CloseDevice() {
    _device.reset();
}

std::string AudioSystem::driver() const {
    return _device ? _device->driver() : std::string();
}

// ---- Volumes -------------------------------------------------------------------------------

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = Unit(volume);
}
void AudioSystem::SetMusicVolume(float volume) {
    _musicVolume = Unit(volume);
}
void AudioSystem::SetSoundVolume(float volume) {
    _soundVolume = Unit(volume);
}
// A fade already running keeps its length, because FadeTo copies the seconds into the voice.
void AudioSystem::SetMusicCrossFade(float seconds) {
    _musicCrossFade = std::max(seconds, 0.0f);
}

// The blend mixes the flat volume with the distance gain: volume 0.8, blend 0.5 and gain 0.2 give
// 0.8 * (0.5 + 0.5 * 0.2) = 0.48. With neither a listener nor a main camera there is no distance
// to measure, and the flat volume is used.
float AudioSystem::SourceVolume(const AudioSource& source) const {
    if (source.mute) return 0;
    const float volume = Unit(source.volume);
    const float blend = Unit(source.spatialBlend);
    if (blend <= 0) return volume;
    const std::optional<Vec2> listener = ListenerPosition();
    if (!listener) return volume;
    const float distance = Vec2::Distance(source.transform().position().xy(), *listener);
    const float gain =
        DistanceGain(source.rolloff, source.minDistance, source.maxDistance, distance);
    return volume * (1 - blend + blend * gain);
}

// Reads the source's share from the voice rather than the source, since a replaced track has no
// source left to ask.
float AudioSystem::ChannelVolume(const Voice& voice) const {
    const float output = voice.output == AudioOutput::Music ? _musicVolume : _soundVolume;
    return voice.sourceVolume * output * _masterVolume * Fade(voice);
}

// A length of 0 means no fade, which also keeps the division off zero. Going from 0 to 1 over 2
// seconds, 0.5 seconds in gives 0.25; the cap at 1 stops a long frame from overshooting.
float AudioSystem::Fade(const Voice& voice) {
    if (voice.fadeSeconds <= 0) return voice.fadeTo;
    const double share = std::min(voice.fadeElapsed / voice.fadeSeconds, 1.0);
    return voice.fadeFrom + (voice.fadeTo - voice.fadeFrom) * static_cast<float>(share);
}

void AudioSystem::FadeTo(Voice& voice, float to, float seconds) {
    // Must come first, as Fade reads the fields overwritten below. A track only 0.4 faded in when
    // it is replaced so fades out from 0.4, without a jump to full volume.
    voice.fadeFrom = Fade(voice);
    voice.fadeTo = to;
    voice.fadeSeconds = seconds;
    voice.fadeElapsed = 0;
}

// The earliest enabled listener that still exists wins; references to destroyed ones are passed
// over.
std::optional<Vec2> AudioSystem::ListenerPosition() const {
    for (const Ref<AudioListener>& listener : _listeners)
        if (AudioListener* l = listener.get()) return l->transform().position().xy();
    if (const Camera* camera = Camera::main()) return camera->transform().position().xy();
    return std::nullopt;
}

// ---- Playing -------------------------------------------------------------------------------

uint64_t AudioSystem::Start(AudioSource& source) {
    if (!source.clip) return 0;
    bool replaced = false;
    // Comes before the voice is written, because taking a channel may retire the voice that is on
    // it.
    const int channel =
        source.output == AudioOutput::Music ? TakeMusicChannel(replaced) : TakeEffectChannel();
    Voice& v = _voices[static_cast<size_t>(channel)];
    v = Voice{};
    v.id = ++_lastVoice;
    v.source = &source;
    v.clip = source.clip;
    v.output = source.output;
    v.loop = source.loop;
    // The lower bound also keeps the pitch off zero, by which EndFrame divides the clip's length.
    v.pitch = std::clamp(source.pitch, 0.1f, 4.0f);
    v.startFrame = _world.time().frameCount;
    v.sourceVolume = SourceVolume(source);
    // A track replacing another fades in while the other fades out; the first one just starts.
    if (replaced) {
        // With no fade running, Fade answers fadeTo, so this makes FadeTo start from silence. Left
        // at its default of 1, the track would fade from 1 to 1.
        v.fadeTo = 0;
        FadeTo(v, 1, _musicCrossFade);
    }
    v.volume = ChannelVolume(v);
    if (_device) {
        _device->Play(channel, v.clip, v.pitch, v.loop, v.volume);
        // Play starts the channel running, so a sound begun while the application is paused has to
        // be held here.
        if (_applicationPaused) _device->Pause(channel);
    }
    // Dropping 2048 starts at once spares moving the whole record on every later start.
    if (_record.size() >= kMaxRecord)
        _record.erase(_record.begin(), _record.begin() + kMaxRecord / 2);
    _record.push_back({v.clip->name(), channel, v.volume, v.loop, v.pitch, v.output, v.startFrame});
    return v.id;
}

// With track 5 fading on channel 0 and track 6 current on channel 1, a new track sends 6 into its
// fade, cuts 5 and takes channel 0.
int AudioSystem::TakeMusicChannel(bool& replaced) {
    // The current track steps aside: it fades out (cut at once without a cross-fade, or when
    // paused, as a paused track never fades); a track already fading out is left to finish.
    for (int channel = 0; channel < kMusicChannels; ++channel) {
        Voice& v = _voices[static_cast<size_t>(channel)];
        if (v.id == 0 || !v.source) continue;
        if (_musicCrossFade <= 0 || v.paused) {
            Release(channel, true);
            continue;
        }
        // Without its source the voice no longer answers to its id, so the old source cannot stop
        // or pause it. The fade to 0 must follow, as EndFrame frees a sourceless voice whose
        // fadeTo is above 0.
        v.source.Reset();
        FadeTo(v, 0, _musicCrossFade);
        replaced = true;
    }
    // A free music channel, else the one fading out longest.
    int best = 0;
    for (int channel = 0; channel < kMusicChannels; ++channel) {
        const Voice& v = _voices[static_cast<size_t>(channel)];
        const Voice& b = _voices[static_cast<size_t>(best)];
        if (v.id == 0) return channel;
        if (b.id != 0 && v.id < b.id) best = channel;
    }
    Release(best, true);
    return best;
}

int AudioSystem::TakeEffectChannel() {
    // The channel free longest, so a sound's last samples play out before it is reused; with
    // none free, the oldest sound is cut.
    int freeChannel = -1;
    // If this channel is free, its id 0 keeps any other from counting as older, but then a free
    // channel is returned and this value goes unused.
    int oldest = kMusicChannels;
    for (int channel = kMusicChannels; channel < kChannelCount; ++channel) {
        const Voice& v = _voices[static_cast<size_t>(channel)];
        if (v.id == 0) {
            // A lower freedAt means freed earlier: of channels freed at 7 and 4, the second is
            // taken. Channels not used yet have 0 and go first.
            if (freeChannel < 0 || v.freedAt < _voices[static_cast<size_t>(freeChannel)].freedAt)
                freeChannel = channel;
        } else if (v.id < _voices[static_cast<size_t>(oldest)].id) {
            oldest = channel;
        }
    }
    if (freeChannel >= 0) return freeChannel;
    Release(oldest, true);
    return oldest;
}

void AudioSystem::Release(int channel, bool halt) {
    Voice& v = _voices[static_cast<size_t>(channel)];
    v = Voice{};
    // Set after the reset, which would wipe it.
    v.freedAt = ++_releases;
    if (halt && _device) _device->Halt(channel);
}

// An id that is 0, has ended or belongs to a replaced track finds no channel, and nothing happens.
void AudioSystem::Stop(uint64_t voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Release(channel, true);
}

// A voice unpaused while the application is paused just has its flag cleared; SetApplicationPaused
// resumes its channel later.
void AudioSystem::SetPaused(uint64_t voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Voice& v = _voices[static_cast<size_t>(channel)];
    if (v.paused == paused) return;
    v.paused = paused;
    if (!_device) return;
    if (paused)
        _device->Pause(channel);
    else if (!_applicationPaused)
        _device->Resume(channel);
}

// Goes by id rather than by source, so a track that is fading out is cut too.
void AudioSystem::StopAll() {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (_voices[static_cast<size_t>(channel)].id != 0) Release(channel, true);
}

// The pointer leads into the channel table, where a later release or start overwrites the voice,
// so it should not be kept.
const AudioSystem::Voice* AudioSystem::Find(uint64_t voice) const {
    const int channel = ChannelOf(voice);
    return channel < 0 ? nullptr : &_voices[static_cast<size_t>(channel)];
}

int AudioSystem::ChannelOf(uint64_t voice) const {
    if (voice == 0) return -1;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Voice& v = _voices[static_cast<size_t>(channel)];
        if (v.id == voice && v.source) return channel;
    }
    return -1;
}

void AudioSystem::AddListener(AudioListener& listener) {
    _listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    // Sweeps out references to destroyed listeners along the way.
    std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return l == &listener || !l; });
}

void AudioSystem::SetApplicationPaused(bool paused) {
    if (_applicationPaused == paused) return;
    _applicationPaused = paused;
    if (!_device) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Voices paused by their own source keep that flag and stay paused when the application
        // resumes.
        const Voice& v = _voices[static_cast<size_t>(channel)];
        if (paused)
            _device->Pause(channel);
        else if (!v.paused)
            _device->Resume(channel);
    }
}

std::optional<AudioSystem::ChannelState> AudioSystem::channelState(int channel) const {
    if (channel < 0 || channel >= kChannelCount) return std::nullopt;
    const Voice& v = _voices[static_cast<size_t>(channel)];
    if (v.id == 0) return std::nullopt;
    // The clip is there whenever the id is not 0, since Start turns away sources without one.
    return ChannelState{v.clip->name(), v.output, v.volume, v.loop, v.paused, !v.source};
}

// ---- The frame -----------------------------------------------------------------------------

void AudioSystem::EndFrame() {
    const Time& time = _world.time();
    // While the application is paused time stands still, but volume changes still get through.
    const float dt = _applicationPaused ? 0.0f : time.unscaledDeltaTime;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Voice& v = _voices[static_cast<size_t>(channel)];
        if (v.id == 0) continue;
        const AudioSource* source = v.source.get();
        // A source gone without stopping (only a replaced track lives on without one).
        if (!source && v.fadeTo > 0) {
            Release(channel, true);
            continue;
        }
        // Time moves from the frame after the start; the starting frame's delta came before it.
        if (!v.paused && v.startFrame < time.frameCount) {
            v.played += dt;
            v.fadeElapsed += dt;
            if (v.fadeSeconds > 0 && v.fadeElapsed >= v.fadeSeconds) {
                // Ends the fade, so that Fade answers fadeTo from here on.
                v.fadeSeconds = 0;
                if (v.fadeTo <= 0) {
                    Release(channel, true);
                    continue;
                }
            }
            // A 3 second clip at pitch 1.5 is over after 2 seconds. The channel is freed without a
            // halt, so samples the device has yet to play are not cut off.
            if (!v.loop && v.played >= v.clip->length() / v.pitch) {
                Release(channel, false);
                continue;
            }
        }
        // A replaced track keeps the last value it had from its source.
        if (source) v.sourceVolume = SourceVolume(*source);
        const float volume = ChannelVolume(v);
        if (volume == v.volume) continue;
        v.volume = volume;
        if (_device) _device->SetVolume(channel, volume);
    }
}

}  // namespace engine
