#pragma once
// The idle stack of a pool shared between threads: every operation holds one lock.

#include <algorithm>
#include <mutex>
#include <vector>

#include "game/framework/i_pool_stack.h"

namespace game {

template <class T>
class ConcurrentPoolStackProxy final : public IPoolStack<T> {
public:
    [[nodiscard]] int Count() const override {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_items.size());
    }
    void Clear() override {
        std::lock_guard lock(_mutex);
        _items.clear();
    }
    [[nodiscard]] bool Contains(const T& item) const override {
        std::lock_guard lock(_mutex);
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }
    void Push(T item) override {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }
    bool TryPop(T& item) override {
        std::lock_guard lock(_mutex);
        if (_items.empty()) return false;
        item = std::move(_items.back());
        _items.pop_back();
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace game
