#pragma once
// The one random generator the game shares, seeded from --seed so replays repeat exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform float in [min, max] (inclusive, as designers expect of a range).
    [[nodiscard]] static float Range(float min, float max);
    // Uniform int in [min, max) (max excluded); answers min when max <= min.
    [[nodiscard]] static int Range(int min, int max);
    // Uniform float in [0, 1].
    [[nodiscard]] static float Value();
    [[nodiscard]] static std::mt19937_64& Generator();
};

}  // namespace engine
