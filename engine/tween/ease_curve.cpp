/*
 * Evaluates a curve of time and value keys, linearly or as a cubic Hermite. The constructor
 * ensures at least one key and sorts them by time. Evaluate relies on both, reading the first and
 * last keys unchecked and finding the segment by binary search.
 */
#include "engine/tween/ease_curve.h"

#include <algorithm>

namespace engine {

EaseCurve::EaseCurve() : _keys{{0, 0}, {1, 1}} {}

EaseCurve::EaseCurve(std::vector<Key> keys, Interpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    if (_keys.empty()) {
        _keys = {{0, 0}, {1, 1}};
        _interpolation = Interpolation::Linear;
    }
    // Stable, so keys that share a time keep the order given and form a step, read from the last
    // of them once that time is reached.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
    const Key& first = _keys.front();
    const Key& last = _keys.back();
    const float time = first.time + t * (last.time - first.time);
    if (time <= first.time) return first.value;
    if (time >= last.time) return last.value;
    // The first key after `time`; keys i - 1 and i bracket it.
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float v, const Key& k) { return v < k.time; });
    // A time strictly between the end keys keeps i between 1 and the last index.
    const size_t i = static_cast<size_t>(after - _keys.begin());
    const Key& a = _keys[i - 1];
    const Key& b = _keys[i];
    const float span = b.time - a.time;
    const float u = span > 0 ? (time - a.time) / span : 1;
    if (_interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * u;
    // Cubic Hermite with the keys' slopes scaled to the segment.
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * Slope(i - 1) +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * Slope(i);
}

// Slope across the two neighbours. With smooth keys (0, 0), (0.5, 1), (1, 1) the middle slope is
// 1, and Evaluate(0.25) gives 0.5 - 0.0625 = 0.4375.
float EaseCurve::Slope(size_t i) const {
    if (i == 0 || i + 1 >= _keys.size()) return 0;
    const Key& prev = _keys[i - 1];
    const Key& next = _keys[i + 1];
    const float span = next.time - prev.time;
    return span > 0 ? (next.value - prev.value) / span : 0;
}

}  // namespace engine
