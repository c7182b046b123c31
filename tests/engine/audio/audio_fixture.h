#pragma once
// A world with sound sources for the audio tests, stepped at 60 frames per second.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/world_fixture.h"

namespace audio_test {

// A clip of `seconds` (silent: only its length matters to the system), at a low rate to stay
// small.
inline std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) {
    constexpr int kRate = 1000;
    return engine::AudioClip::FromSamples(
        std::move(name), kRate, 1,
        std::vector<int16_t>(static_cast<size_t>(seconds * kRate + 0.5f), 0));
}

class AudioTest : public testing_support::WorldTest {
protected:
    engine::AudioSystem& audio() { return world.System<engine::AudioSystem>(); }

    engine::AudioSource& Source(std::shared_ptr<const engine::AudioClip> clip,
                                engine::AudioOutput output = engine::AudioOutput::Sound) {
        auto& source =
            world.CreateNode(clip ? clip->name() : "none").AddComponent<engine::AudioSource>();
        source.clip = std::move(clip);
        source.output = output;
        return source;
    }

    // The volume a channel was last set to; -1 when it is idle.
    float ChannelVolume(int channel) {
        const auto state = audio().channelState(channel);
        return state ? state->volume : -1.0f;
    }
};

}  // namespace audio_test
