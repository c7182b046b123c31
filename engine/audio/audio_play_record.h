#pragma once
// One sound the AudioSystem started, as tests and headless runs read it back.

#include <cstdint>
#include <string>

#include "engine/audio/audio_output.h"

namespace engine {

struct AudioPlayRecord {
    std::string clip;  // the clip's name
    int channel = -1;  // the mixer channel it took
    float volume = 0;  // what it started at: the source's volume with mute, distance, the
                       // output's volume and the master volume applied (0 for a track that
                       // cross-fades in)
    bool loop = false;
    float pitch = 1;
    AudioOutput output = AudioOutput::Sound;
    int64_t frame = 0;  // the world's frame count when it started

    bool operator==(const AudioPlayRecord&) const = default;
};

}  // namespace engine
