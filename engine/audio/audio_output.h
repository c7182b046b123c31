#pragma once
// Which way a source plays: through the pooled sound channels or the music channel.

namespace engine {

enum class AudioOutput {
    Sound,  // a pooled effect channel, at the sound volume
    Music,  // the music channel, at the music volume; a new track cross-fades with the last
};

}  // namespace engine
