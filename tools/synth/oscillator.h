#pragma once
// One oscillator voice: a waveform at a frequency that may change every sample.
//
// Square and saw waves are band-limited (polyBLEP): their steps are smoothed so high notes do not
// alias into harsh, inharmonic whistles. Noise is white, from a seeded generator, so the same
// seed always gives the same samples.

#include <cstdint>

#include "tools/synth/recipe.h"

namespace playtown::synth {

class Oscillator {
public:
    Oscillator(Wave wave, double sampleRate, uint64_t seed);

    // The next sample in -1..1 at this frequency (hertz).
    [[nodiscard]] double Next(double frequency);

private:
    [[nodiscard]] double Noise();

    Wave _wave;
    double _sampleRate;
    double _phase = 0;  // 0..1 through the current cycle
    uint64_t _state;
};

}  // namespace playtown::synth
