#include "tools/synth/oscillator.h"

#include <cmath>
#include <numbers>

namespace playtown::synth {
namespace {

// The polyBLEP correction near a step at phase 0, for a phase advancing by dt per sample.
double Blep(double phase, double dt) {
    if (phase < dt) {
        const double t = phase / dt;
        return t + t - t * t - 1;
    }
    if (phase > 1 - dt) {
        const double t = (phase - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double sampleRate, uint64_t seed)
    : _wave(wave), _sampleRate(sampleRate), _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

double Oscillator::Next(double frequency) {
    const double dt = frequency / _sampleRate;
    double value = 0;
    switch (_wave) {
        case Wave::Sine:
            value = std::sin(2 * std::numbers::pi * _phase);
            break;
        case Wave::Triangle:
            // Starts at 0 rising, like the sine, so a note begins without a jump.
            value = _phase < 0.25 ? 4 * _phase : _phase < 0.75 ? 2 - 4 * _phase : 4 * _phase - 4;
            break;
        case Wave::Square: {
            value = _phase < 0.5 ? 1 : -1;
            value += Blep(_phase, dt);
            double shifted = _phase + 0.5;
            if (shifted >= 1) shifted -= 1;
            value -= Blep(shifted, dt);
            break;
        }
        case Wave::Saw: {
            double shifted = _phase + 0.5;  // starts at 0, like the others
            if (shifted >= 1) shifted -= 1;
            value = 2 * shifted - 1 - Blep(shifted, dt);
            break;
        }
        case Wave::Noise:
            value = Noise();
            break;
    }
    _phase += dt;
    _phase -= std::floor(_phase);
    return value;
}

double Oscillator::Noise() {
    // xorshift64*: small, fast and the same on every platform.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const uint64_t bits = (_state * 0x2545F4914F6CDD1Dull) >> 11;  // 53 bits
    return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1;
}

}  // namespace playtown::synth
