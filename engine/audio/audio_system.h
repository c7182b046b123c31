#pragma once
// The world's sound: the mixer device, its channels, the global volumes and a record of what
// played.
//
// Responsibilities:
//   - owns the sound device (OpenDevice, CloseDevice). Without one, everything runs the same,
//     silently: sources play, end and take channels exactly as they would with sound;
//   - gives each playing AudioSource a channel: channels 0..kMusicChannels-1 carry music (the
//     current track and the one fading out behind it), the kEffectChannels after them are pooled
//     for sounds, reusing the channel free longest, and cutting the oldest sound when all are
//     busy;
//   - times every sound on the world's real time, so a sound ends after its clip's length over
//     its pitch whether a device plays it or not (a test sees the same end on any machine);
//   - at the end of each frame sets every channel's volume: the source's volume, mute and
//     distance fading, times the music or sound volume, the master volume and the music
//     cross-fade;
//   - records every start (AudioPlayRecord) for tests and headless runs;
//   - holds every sound while the application is paused.
//
// Made on first use (world.System<AudioSystem>(), or the first source that plays). A window
// backend opens the device; headless runs and tests play without one. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_play_record.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/world_system.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class MixerDevice;
class World;

class AudioSystem final : public WorldSystem {
public:
    static constexpr int kMusicChannels = 2;
    static constexpr int kEffectChannels = 16;
    static constexpr int kChannelCount = kMusicChannels + kEffectChannels;
    // The record keeps this many starts at most; when full, the older half goes.
    static constexpr size_t kMaxRecord = 4096;

    // What one channel plays.
    struct ChannelState {
        std::string clip;
        AudioOutput output = AudioOutput::Sound;
        float volume = 0;  // as the channel was last set
        bool loop = false;
        bool paused = false;
        bool fadingOut = false;  // a music track replaced by a newer one
    };

    explicit AudioSystem(World& world);
    AudioSystem(const AudioSystem&) = delete;  // owns the device
    AudioSystem& operator=(const AudioSystem&) = delete;
    // Closes the device.
    ~AudioSystem() override;

    // ---- Device ----
    // Opens the sound device: on SDL's driver, else on the dummy driver (silent, with one log
    // line), else none (one warning; the game runs silently). Answers whether one opened.
    // Sounds already playing stay silent until played again.
    bool OpenDevice();
    void CloseDevice();
    [[nodiscard]] bool isDeviceOpen() const { return _device != nullptr; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...); "" without a device.
    [[nodiscard]] std::string driver() const;

    // ---- Volumes, 0..1 (clamped), applied at the end of the frame ----
    [[nodiscard]] float masterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    [[nodiscard]] float musicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    [[nodiscard]] float soundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    // Seconds a new music track takes to fade in while the last one fades out (0: a cut).
    [[nodiscard]] float musicCrossFade() const { return _musicCrossFade; }
    void SetMusicCrossFade(float seconds);

    // Stops every sound and track at once.
    void StopAll();

    // ---- What played ----
    [[nodiscard]] const std::vector<AudioPlayRecord>& record() const { return _record; }
    void ClearRecord() { _record.clear(); }
    // What a channel plays now; nothing when it is idle or out of range.
    [[nodiscard]] std::optional<ChannelState> channelState(int channel) const;

    void EndFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        uint64_t id = 0;          // 0: the channel is free
        Ref<AudioSource> source;  // empty for a music track fading out behind a newer one
        std::shared_ptr<const AudioClip> clip;
        AudioOutput output = AudioOutput::Sound;
        bool loop = false;
        float pitch = 1;
        bool paused = false;
        int64_t startFrame = 0;
        double played = 0;       // real seconds it has sounded
        float sourceVolume = 0;  // the source's volume, mute and distance fading
        // The music cross-fade, from fadeFrom to fadeTo over fadeSeconds (0: none, at fadeTo).
        float fadeFrom = 1;
        float fadeTo = 1;
        double fadeSeconds = 0;
        double fadeElapsed = 0;
        float volume = 0;      // the channel's volume as last set
        uint64_t freedAt = 0;  // when the channel was last freed, in releases
    };

    // ---- The sources' side ----
    // Starts the source's clip on a channel; answers the voice id (0: no clip, nothing played).
    uint64_t Start(AudioSource& source);
    // Stops the voice if its source still owns it (a replaced music track fades on).
    void Stop(uint64_t voice);
    void SetPaused(uint64_t voice, bool paused);
    // The voice its source still owns, or nullptr.
    [[nodiscard]] const Voice* Find(uint64_t voice) const;
    [[nodiscard]] int ChannelOf(uint64_t voice) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    int TakeMusicChannel(bool& replaced);
    int TakeEffectChannel();
    // Frees a channel; with halt the device stops it at once, else its last samples play out.
    void Release(int channel, bool halt);
    [[nodiscard]] float SourceVolume(const AudioSource& source) const;
    [[nodiscard]] float ChannelVolume(const Voice& voice) const;
    [[nodiscard]] static float Fade(const Voice& voice);
    // Starts a cross-fade of the voice from where its fade is now.
    static void FadeTo(Voice& voice, float to, float seconds);
    [[nodiscard]] std::optional<Vec2> ListenerPosition() const;
    void SetApplicationPaused(bool paused);

    World& _world;
    std::unique_ptr<MixerDevice> _device;
    std::array<Voice, kChannelCount> _voices;
    uint64_t _lastVoice = 0;
    uint64_t _releases = 0;
    float _masterVolume = 1;
    float _musicVolume = 1;
    float _soundVolume = 1;
    float _musicCrossFade = 1;
    std::vector<Ref<AudioListener>> _listeners;  // in enabling order
    std::vector<AudioPlayRecord> _record;
    bool _applicationPaused = false;
    SignalToken _pauseToken = 0;
};

}  // namespace engine
