/*
 * Turns a distance into a gain that is 1 up to minDistance and falls beyond it.
 */
#include "engine/audio/distance_gain.h"

#include <algorithm>

namespace engine {

float DistanceGain(AudioRolloff rolloff, float minDistance, float maxDistance, float distance) {
    minDistance = std::max(minDistance, 0.0f);
    if (distance <= minDistance) return 1;
    // Keeps the linear division below off zero.
    if (maxDistance <= minDistance) return 0;
    switch (rolloff) {
        case AudioRolloff::Linear:
            return std::max(0.0f, (maxDistance - distance) / (maxDistance - minDistance));
        case AudioRolloff::Logarithmic:
            // From 2 to 10, distance 4 gives 0.5, and 10 or more gives 0.2.
            return minDistance / std::min(distance, maxDistance);
    }
    return 1;
}

}  // namespace engine
