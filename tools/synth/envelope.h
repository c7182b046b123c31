#pragma once
// The amplitude of a note over time under its envelope.

#include "tools/synth/recipe.h"

namespace playtown::synth {

// Level 0..1 at `t` seconds into a note held for `held` seconds: a linear rise over the attack,
// a rounded fall to the sustain level over the decay, then, after release, a rounded fade to 0
// that ends flat, so notes neither start nor stop with a click.
[[nodiscard]] double EnvelopeLevel(const Envelope& envelope, double t, double held);

}  // namespace playtown::synth
