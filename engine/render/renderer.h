#pragma once
// Base of everything drawn in the world (sprites, lines). Drawing order: sorting order ascending,
// then larger world z first (smaller z is in front), then a stable tie-break.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class FieldReader;

class Renderer : public Component {
public:
    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The world rectangle (axis-aligned) it draws into; none when it draws nothing.
    [[nodiscard]] virtual std::optional<Rect> worldBounds() const { return std::nullopt; }

private:
    int _sortingOrder = 0;
};

// Reads the fields every renderer has ("sortingOrder"), for the loaders of renderer types.
void ReadRendererFields(const FieldReader& in, Renderer& self);

}  // namespace engine
