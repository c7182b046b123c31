#pragma once
// A silent clip of `seconds` (only its length matters to the audio system), at a low rate to
// stay small.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace testing_support {

inline std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) {
    constexpr int kRate = 1000;
    return engine::AudioClip::FromSamples(
        std::move(name), kRate, 1,
        std::vector<int16_t>(static_cast<size_t>(seconds * kRate + 0.5f), 0));
}

}  // namespace testing_support
