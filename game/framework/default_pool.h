#pragma once
// A pool of plain objects made with their parameterless constructor, handed out as shared
// pointers. The objects come back as they were left: the caller resets what it needs.

#include <memory>

#include "game/framework/object_pool.h"

namespace game {

template <class T>
class DefaultPool : public ObjectPool<std::shared_ptr<T>> {
public:
    using Base = ObjectPool<std::shared_ptr<T>>;

    DefaultPool()
        : Base([] { return std::make_shared<T>(); }, nullptr, nullptr, false, true,
               Base::k_UnsetCapacityValue, 10000) {}
};

}  // namespace game
