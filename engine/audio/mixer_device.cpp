/*
 * Converts clips to the mixer's output format, keeps the results by clip and pitch, and plays them
 * on numbered channels. Open starts SDL audio and the mixer, and the destructor takes them down in
 * the reverse order. Play gets its chunk from ChunkFor and stores a share of it in _playing, which
 * marks it as in use when the cache is thinned out.
 */
#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// What the mixer asks of the device: CD rate, 16-bit stereo, about 23 ms a buffer.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

// True while a MixerDevice exists; the constructor and destructor keep it so.
bool s_open = false;

// Starts SDL audio and the mixer on a driver (nullptr: SDL's choice); false with `why` set.
bool TryOpen(const char* driver, std::string& why) {
    // Override priority lets the named driver win over the environment variable. The hint is reset
    // once SDL audio has started, so a later open gets SDL's own choice again.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        // Both texts are read before SDL audio shuts down, after which no driver is current.
        why = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ": " +
              Mix_GetError();
        // Balances the start above, so the next attempt can bring SDL audio up on another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

// The mixer chunk points into data without copying it, so data must not be resized or freed while
// the chunk exists. The destructor body runs before the members go, which gives the right order.
struct MixerDevice::Chunk {
    std::shared_ptr<const AudioClip> clip;  // keeps the cache key's clip alive
    std::vector<Uint8> data;
    Mix_Chunk* chunk = nullptr;

    Chunk() = default;
    Chunk(const Chunk&) = delete;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);  // also halts any channel still playing it
    }
};

std::unique_ptr<MixerDevice> MixerDevice::Open(int channels, std::string& why) {
    if (s_open) {
        why = "the sound device is already open in another world";
        return nullptr;
    }
    std::string first;
    if (TryOpen(nullptr, first)) {
        return std::unique_ptr<MixerDevice>(new MixerDevice(channels, SDL_GetCurrentAudioDriver()));
    }
    std::string second;
    if (TryOpen("dummy", second)) {
        Log::Info("audio: no sound device (" + first + "); playing on the dummy driver");
        return std::unique_ptr<MixerDevice>(new MixerDevice(channels, "dummy"));
    }
    why = first + "; dummy: " + second;
    return nullptr;
}

MixerDevice::MixerDevice(int channels, std::string driver)
    : _driver(std::move(driver)), _playing(static_cast<size_t>(channels)) {
    s_open = true;
    // The mixer opens with 8 channels, so the others must be allocated before they can play.
    Mix_AllocateChannels(channels);
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    // Both holders let go of their chunks here because freeing one calls the mixer, which must
    // still be open. Left to the members' own destruction, that would happen after Mix_CloseAudio.
    _playing.clear();
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_open = false;
}

void MixerDevice::Play(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch,
                       bool loop, float volume) {
    // The pitch becomes a whole number of thousandths, 1.5 giving 1500, so that nearly equal
    // pitches share a chunk.
    std::shared_ptr<Chunk> chunk = ChunkFor(clip, static_cast<int>(std::lround(pitch * 1000)));
    if (!chunk) return;
    // Set before playing, so the sound does not begin at the volume the channel had last.
    SetVolume(channel, volume);
    if (Mix_PlayChannel(channel, chunk->chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio: '" + clip->name() + "' does not play: " + Mix_GetError());
        return;
    }
    // A sound that ends by itself leaves this entry until the channel next plays or halts, and its
    // chunk stays cached until then.
    _playing[static_cast<size_t>(channel)] = std::move(chunk);
}

void MixerDevice::Halt(int channel) {
    Mix_HaltChannel(channel);
    _playing[static_cast<size_t>(channel)].reset();
}

void MixerDevice::Pause(int channel) {
    Mix_Pause(channel);
}

void MixerDevice::Resume(int channel) {
    Mix_Resume(channel);
}

// Maps 0.5 to 64 of the mixer's 128 steps. The clamp matters below 0 too, where Mix_Volume would
// only report the volume and set nothing.
void MixerDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

std::shared_ptr<MixerDevice::Chunk> MixerDevice::ChunkFor(
    const std::shared_ptr<const AudioClip>& clip, int pitchKey) {
    const auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    // A use count of 1 means the cache is the sole holder. All such chunks go at once, while those
    // in _playing stay.
    if (_chunks.size() >= kMaxChunks)
        std::erase_if(_chunks, [](const auto& entry) { return entry.second.use_count() == 1; });

    // Resampling from rate x pitch to the device's rate plays it pitch times faster.
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Asks for the format really opened, which can differ from the one requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    // A 22050 Hz clip at pitch 2 is declared as 44100 Hz, so each second of it comes out as half a
    // second.
    const int sourceRate =
        std::max(1, static_cast<int>(std::lround(clip->sampleRate() * (pitchKey / 1000.0))));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, format,
                           static_cast<Uint8>(channels), frequency);
    if (!stream) {
        Log::Warning("audio: '" + clip->name() + "' does not convert: " + SDL_GetError());
        return nullptr;
    }
    auto chunk = std::make_shared<Chunk>();
    chunk->clip = clip;
    const auto& samples = clip->samples();
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(int16_t)));
    // Makes the stream hand over the samples it holds back for resampling; otherwise the clip's
    // end would be missing.
    SDL_AudioStreamFlush(stream);
    chunk->data.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got =
        SDL_AudioStreamGet(stream, chunk->data.data(), static_cast<int>(chunk->data.size()));
    SDL_FreeAudioStream(stream);
    // The read answers -1 on failure, hence the floor of 0. The final size must be settled before
    // the mixer takes the pointer.
    chunk->data.resize(static_cast<size_t>(std::max(got, 0)));
    chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), static_cast<Uint32>(chunk->data.size()));
    if (!chunk->chunk) {
        Log::Warning("audio: '" + clip->name() + "' does not load: " + Mix_GetError());
        return nullptr;
    }
    return _chunks[key] = std::move(chunk);
}

}  // namespace engine
