#pragma once
// The idle stack of a pool used from one thread.

#include <utility>
#include <vector>

#include "game/framework/i_pool_stack.h"
#include "game/framework/idle_keys.h"
#include "game/framework/pool_handle.h"

namespace game {

template <PoolHandle T>
class PoolStackProxy final : public IPoolStack<T> {
public:
    PoolStackProxy() = default;
    // Room for capacity objects before the stack grows.
    explicit PoolStackProxy(int capacity) {
        if (capacity > 0) _items.reserve(static_cast<size_t>(capacity));
    }

    [[nodiscard]] int Count() const override { return static_cast<int>(_items.size()); }
    void Clear() override {
        _items.clear();
        _keys.Clear();
    }
    [[nodiscard]] bool Contains(const T& item) const override {
        return _keys.Contains(PoolKey(item));
    }
    void Push(T item) override {
        _keys.Add(PoolKey(item));
        _items.push_back(std::move(item));
    }
    bool TryPop(T& item) override {
        if (_items.empty()) return false;
        item = std::move(_items.back());
        _items.pop_back();
        _keys.Remove(PoolKey(item));
        return true;
    }

private:
    std::vector<T> _items;
    IdleKeys _keys;  // what _items holds, for Contains
};

}  // namespace game
