#pragma once
// How a keyed value travels from one key to the next: in a straight line, held until the next
// key (stepped), or along one of the tween eases (engine/tween/ease.h).

#include "engine/tween/ease.h"

namespace engine {

struct Curve {
    enum class Kind { Linear, Stepped, Eased };

    Kind kind = Kind::Linear;
    Ease ease = Ease::Linear;  // for Eased

    // The fraction of the change applied at fraction f of the way between two keys.
    [[nodiscard]] float Apply(float f) const noexcept;
};

}  // namespace engine
