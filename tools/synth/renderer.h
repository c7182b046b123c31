#pragma once
// Renders a recipe into mono samples at 44.1 kHz.
//
// Each note is rendered on its own (oscillator, then the layer's filters, then its envelope) and
// added into its layer; a layer's echo runs over the whole layer. A loop's tails (releases and
// echoes past its length) wrap around to its start, so the loop plays on without a seam; a
// one-shot ends with a short fade so it never stops on a click. The result is deterministic: the
// same recipe always gives the same samples.

#include <vector>

#include "tools/synth/recipe.h"

namespace playtown::synth {

inline constexpr int kSampleRate = 44100;

// The sound in -1..1. Throws RecipeError (line 0) when the mix would clip at the recipe's volume.
[[nodiscard]] std::vector<float> Render(const Recipe& recipe);

}  // namespace playtown::synth
