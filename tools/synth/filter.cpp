/*
 * Filters sample by sample, carrying two state values between calls, so one object serves one
 * signal, fed in order.
 */
#include "tools/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace playtown::synth {

// The resonance divides, so it must not be zero.
StateVariableFilter::StateVariableFilter(FilterKind kind, double resonance, double sampleRate)
    : _kind(kind), _damping(1 / resonance), _sampleRate(sampleRate) {}

double StateVariableFilter::Process(double input, double cutoff) {
    // Below Nyquist, where tan() stays finite.
    const double fc = std::min(cutoff, 0.45 * _sampleRate);
    const double g = std::tan(std::numbers::pi * fc / _sampleRate);
    const double a1 = 1 / (1 + g * (g + _damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _ic2;
    const double v1 = a1 * _ic1 + a2 * v3;
    const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
    // The states change only after both outputs were computed from the old values.
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    switch (_kind) {
        case FilterKind::Lowpass:
            return v2;
        case FilterKind::Highpass:
            // What is left of the input without its band and low parts.
            return input - _damping * v1 - v2;
        case FilterKind::Bandpass:
            return _damping * v1;
    }
    return v2;
}

}  // namespace playtown::synth
