#pragma once
// A sound loaded into memory: 16-bit samples at the file's rate, mono or interleaved stereo.
//
// Clips are shared and immutable: a source, the mixer and the cache may all hold the same one.
// Load finds a clip by name in the sound folder ("pop" is SoundFolder::path()/pop.wav) and keeps
// it cached for the rest of the run, so playing a sound again reads no file.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The clip NAME.wav of the sound folder (NAME may have '/'-separated folders). nullptr, with
    // one log line, when the name is unsafe or the file is missing or not a WAV.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Load(std::string_view name);
    // A clip from the bytes of a WAV file in any format SDL reads; nullptr when they are not one
    // (the reason goes to *error when given).
    [[nodiscard]] static std::shared_ptr<const AudioClip> FromWav(std::string name,
                                                                  std::span<const uint8_t> bytes,
                                                                  std::string* error = nullptr);
    // A clip of samples made in memory (channels 1 or 2, interleaved).
    [[nodiscard]] static std::shared_ptr<const AudioClip> FromSamples(std::string name,
                                                                      int sampleRate, int channels,
                                                                      std::vector<int16_t> samples);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int sampleRate() const { return _sampleRate; }
    [[nodiscard]] int channels() const { return _channels; }
    [[nodiscard]] const std::vector<int16_t>& samples() const { return _samples; }
    [[nodiscard]] size_t frameCount() const { return _samples.size() / _channels; }
    // Seconds it lasts when played at its own rate.
    [[nodiscard]] float length() const {
        return static_cast<float>(frameCount()) / static_cast<float>(_sampleRate);
    }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};

}  // namespace engine
