#pragma once
// A 12 dB/octave state-variable filter (the trapezoidal form), stable while its cutoff moves
// every sample, which the swept filters of whooshes need.

#include "tools/synth/recipe.h"

namespace playtown::synth {

class StateVariableFilter {
public:
    StateVariableFilter(FilterKind kind, double resonance, double sampleRate);

    // Filters one sample at this cutoff (hertz). The band-pass output peaks at unity gain.
    [[nodiscard]] double Process(double input, double cutoff);

private:
    FilterKind _kind;
    double _damping;  // 1 / resonance
    double _sampleRate;
    double _ic1 = 0;
    double _ic2 = 0;
};

}  // namespace playtown::synth
