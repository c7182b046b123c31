#pragma once
// The idle stack of a pool used from one thread.

#include <algorithm>
#include <vector>

#include "game/framework/i_pool_stack.h"

namespace game {

template <class T>
class PoolStackProxy final : public IPoolStack<T> {
public:
    PoolStackProxy() = default;
    // Room for capacity objects before the stack grows.
    explicit PoolStackProxy(int capacity) {
        if (capacity > 0) _items.reserve(static_cast<size_t>(capacity));
    }

    [[nodiscard]] int Count() const override { return static_cast<int>(_items.size()); }
    void Clear() override { _items.clear(); }
    [[nodiscard]] bool Contains(const T& item) const override {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }
    void Push(T item) override { _items.push_back(std::move(item)); }
    bool TryPop(T& item) override {
        if (_items.empty()) return false;
        item = std::move(_items.back());
        _items.pop_back();
        return true;
    }

private:
    std::vector<T> _items;
};

}  // namespace game
