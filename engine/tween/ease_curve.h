#pragma once
// A designer's ease: a small curve of (time, value) keys, read between keys linearly or smoothly.
//
//   EaseCurve pop({{0, 0}, {0.7f, 1.15f}, {1, 1}});  // overshoot, then settle
//   tween.SetEase(pop);
//
// A tween's elapsed fraction [0, 1] is stretched over the keys' time span (first key to last key),
// so keys may be written in any time unit. Before the first key and after the last the curve holds
// the end values. For a tween to land on its end value the last key's value should be 1.

#include <cstddef>
#include <vector>

namespace engine {

class EaseCurve {
public:
    enum class Interpolation {
        Linear,  // straight lines between keys
        Smooth,  // cubic Hermite: flat at the first and last key, Catmull-Rom slopes in between
    };
    struct Key {
        float time = 0;
        float value = 0;
    };

    // The identity curve (keys (0, 0) and (1, 1), linear).
    EaseCurve();
    // Keys in any order (sorted here); no keys gives the identity curve.
    explicit EaseCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth);

    // The curve's value at fraction t of its time span.
    [[nodiscard]] float Evaluate(float t) const;
    [[nodiscard]] const std::vector<Key>& keys() const { return _keys; }
    [[nodiscard]] Interpolation interpolation() const { return _interpolation; }

private:
    [[nodiscard]] float Slope(size_t i) const;

    std::vector<Key> _keys;
    Interpolation _interpolation = Interpolation::Linear;
};

}  // namespace engine
