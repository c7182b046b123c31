#pragma once
// Base of everything drawn in the world (sprites, lines). Drawing order: sorting order ascending,
// then larger world z first (smaller z is in front), then a stable tie-break.

#include "engine/core/component.h"

namespace engine {

class Renderer : public Component {
public:
    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingOrder = 0;
};

}  // namespace engine
