#pragma once
// Keys of one animated value over time, in ascending time. Before the first key the value is the
// first key's, after the last the last key's; in between, the earlier key's curve says how it
// travels to the later one.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/curve.h"

namespace engine {

template <class V>
struct Keyframe {
    float time = 0;  // seconds from the animation's start
    V value{};
    Curve curve;  // towards the next key
};

template <class V>
class Timeline {
public:
    // Adds a key after the others (no earlier than the last one).
    void Add(Keyframe<V> key) { _keys.push_back(std::move(key)); }
    [[nodiscard]] bool empty() const { return _keys.empty(); }
    [[nodiscard]] const std::vector<Keyframe<V>>& keys() const { return _keys; }
    [[nodiscard]] float lastTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // The value at time; the timeline must not be empty.
    [[nodiscard]] V Sample(float time) const;

private:
    std::vector<Keyframe<V>> _keys;
};

// A slot's attachment over time: each key shows a named attachment, or none, until the next.
struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};

namespace skeleton_detail {

[[nodiscard]] inline float Blend(float a, float b, float t) {
    return math::Lerp(a, b, t);
}
[[nodiscard]] inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
[[nodiscard]] inline Color Blend(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

}  // namespace skeleton_detail

template <class V>
V Timeline<V>::Sample(float time) const {
    // The first key later than time; the segment runs from the key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe<V>& k) { return t < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe<V>& from = *(next - 1);
    const float f = (time - from.time) / (next->time - from.time);
    return skeleton_detail::Blend(from.value, next->value, from.curve.Apply(f));
}

}  // namespace engine
