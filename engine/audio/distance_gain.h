#pragma once
// How a positional sound fades with its distance from the listener.

namespace engine {

enum class AudioRolloff {
    Linear,       // full volume up to minDistance, falling in a straight line to 0 at maxDistance
    Logarithmic,  // minDistance / distance past minDistance (as sound falls off in the open),
                  // no quieter beyond maxDistance
};

// The gain 0..1 at `distance` world units. A maxDistance not beyond minDistance cuts off at once
// past minDistance.
[[nodiscard]] float DistanceGain(AudioRolloff rolloff, float minDistance, float maxDistance,
                                 float distance);

}  // namespace engine
