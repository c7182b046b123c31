#pragma once
// A world with sound sources for the audio tests, stepped at 60 frames per second.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/silent_clip.h"
#include "tests/support/world_fixture.h"

namespace audio_test {

using testing_support::Clip;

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
