/*
 * Turns WAV data into shared clips of 16-bit samples. Load checks the name, looks in a cache that
 * lasts for the whole run and, on a miss, reads the file and passes its bytes to FromWav. That
 * decodes and converts them through SDL and ends in FromSamples, where the clip is constructed.
 * Failures come back as nullptr: FromWav gives its reason through the error string, and the
 * loading path writes it to the log.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/sound_folder.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

// Clips by file path; a file that failed is kept as nullptr, so it is reported once.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> LoadFile(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio: no sound '" + name + "' (" + path + " is missing)");
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    std::string error;
    auto clip = AudioClip::FromWav(name, bytes, &error);
    if (!clip) Log::Error("audio: sound '" + name + "' (" + path + ") does not load: " + error);
    return clip;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    // The name becomes part of a file path, so it is checked first. A refused name is not cached
    // and is logged again on each call.
    if (!Content::IsSafeName(name)) {
        const std::string bad(name);
        Log::Error("audio: '" + bad + "' is not a sound name");
        return nullptr;
    }
    // The full path is the key, so the same name under another sound folder gets an entry of its
    // own.
    const std::string path = (SoundFolder::path() / (std::string(name) + ".wav")).string();
    auto& cache = Cache();
    // A hit may hold nullptr for a file that failed earlier. It is returned as it is, so a file
    // added later in the run is not picked up.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    return cache[path] = LoadFile(std::string(name), path);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name,
                                                    std::span<const uint8_t> bytes,
                                                    std::string* error) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL close rw, also when loading fails. On success the buffer belongs to
    // SDL and must go back through SDL_FreeWAV on each path below.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Keep 16-bit samples at the file's rate; more than two channels are mixed down to stereo.
    const int channels = std::min<int>(wavFormat.channels, 2);
    SDL_AudioCVT cvt;
    // The source and target rates are equal, so only the format and channel count can change. A
    // negative result is an error; 0 means that no conversion is needed.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), wavFormat.freq) < 0) {
        if (error) *error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need more room than the input: with a len_mult of 4, 1000
    // bytes get a buffer of 4000.
    std::vector<uint8_t> converted(static_cast<size_t>(length) *
                                   static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t convertedBytes = length;
    if (cvt.needed) {
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        // The converted length can differ from both the input and the buffer size; the bytes after
        // it are not sound.
        convertedBytes = static_cast<size_t>(cvt.len_cvt);
    }
    std::vector<int16_t> samples(convertedBytes / sizeof(int16_t));
    // Drops an incomplete last frame, as FromSamples requires: 7 stereo samples become 6.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(int16_t));
    return FromSamples(std::move(name), wavFormat.freq, channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate,
                                                        int channels,
                                                        std::vector<int16_t> samples) {
    // These checks vanish in builds with NDEBUG, so callers must keep the rules themselves:
    // frameCount() divides by the channels and length() by the rate.
    assert(sampleRate > 0 && "a clip needs a sample rate");
    assert((channels == 1 || channels == 2) && "a clip is mono or stereo");
    assert(samples.size() % static_cast<size_t>(channels) == 0 && "whole frames only");
    // The constructor is private, which rules out make_shared here.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

}  // namespace engine
