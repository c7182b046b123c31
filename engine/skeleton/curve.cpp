/*
 * Shapes the progress between two keys by the curve's kind.
 */
#include "engine/skeleton/curve.h"

namespace engine {

float Curve::Apply(float f) const noexcept {
    switch (kind) {
        case Kind::Linear:
            return f;
        case Kind::Stepped:
            // No change for the whole span, so the earlier key's value holds.
            return 0;
        case Kind::Eased:
            return EvaluateEase(ease, f);
    }
    return f;
}

}  // namespace engine
