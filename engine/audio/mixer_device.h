#pragma once
// The SDL_mixer device behind the AudioSystem (private to engine/audio): opens SDL audio with
// a fallback to the dummy driver, turns clips into mixer chunks and plays them on channels.
//
// SDL_mixer has one device per process, so only one MixerDevice can be open at a time.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioClip;

class MixerDevice {
public:
    // Opens SDL audio and the mixer with `channels` channels: on the driver SDL picks
    // ($SDL_AUDIODRIVER or the platform's), else on the dummy driver, which plays silently.
    // nullptr when neither opens; `why` then says what failed.
    [[nodiscard]] static std::unique_ptr<MixerDevice> Open(int channels, std::string& why);
    MixerDevice(const MixerDevice&) = delete;  // owns the process's one mixer
    MixerDevice& operator=(const MixerDevice&) = delete;
    // Halts every channel, frees the chunks and closes the mixer and SDL audio.
    ~MixerDevice();

    [[nodiscard]] const std::string& driver() const { return _driver; }

    // Plays the clip from its start on a channel (cutting what it played), resampled so that
    // `pitch` 2 sounds an octave up.
    void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
              float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    // Volume 0..1.
    void SetVolume(int channel, float volume);

private:
    struct Chunk;
    // Chunks are kept per clip and pitch (in thousandths), so a sound played again converts
    // nothing; past this many, those no channel holds are dropped.
    static constexpr size_t kMaxChunks = 128;

    MixerDevice(int channels, std::string driver);
    std::shared_ptr<Chunk> ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchKey);

    std::string _driver;
    std::map<std::pair<const AudioClip*, int>, std::shared_ptr<Chunk>> _chunks;
    std::vector<std::shared_ptr<Chunk>> _playing;  // per channel: its chunk, alive while it plays
};

}  // namespace engine
