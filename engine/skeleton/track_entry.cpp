/*
 * Turns an entry's stored clocks into a playback position and a fade weight, changing neither.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/animation.h"

namespace engine {

float TrackEntry::animationTime() const {
    const float duration = _animation->duration();
    // Also keeps fmod below from dividing by zero.
    if (duration <= 0) return 0;
    if (!_loop) return std::min(_trackTime, duration);
    return std::fmod(_trackTime, duration);
}

float TrackEntry::mixAlpha() const {
    if (_mixDuration <= 0) return 1;
    return std::min(_mixTime / _mixDuration, 1.0f);
}

}  // namespace engine
