/*
 * Computes a note's level in two parts: WhileHeld covers attack, decay and sustain, and
 * EnvelopeLevel adds the release.
 */
#include "tools/synth/envelope.h"

namespace playtown::synth {
namespace {

double WhileHeld(const Envelope& e, double t) {
    if (t < e.attack) return t / e.attack;
    const double intoDecay = t - e.attack;
    if (intoDecay >= e.decay) return e.sustain;
    const double left = 1 - intoDecay / e.decay;
    return e.sustain + (1 - e.sustain) * left * left;
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double t, double held) {
    if (t < 0) return 0;
    if (t < held) return WhileHeld(envelope, t);
    const double intoRelease = t - held;
    if (intoRelease >= envelope.release) return 0;
    const double left = 1 - intoRelease / envelope.release;
    // The fade scales the level reached at `held`, so a note released mid-attack does not jump.
    return WhileHeld(envelope, held) * left * left;
}

}  // namespace playtown::synth
