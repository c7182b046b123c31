/*
 * Keeps idle items in a vector used as a stack, beside a key set that lets Contains answer without
 * scanning the vector. Each method holds the mutex for its whole body, so other threads never see
 * the two out of step.
 */
#pragma once
// The idle stack of a pool shared between threads: every operation holds one lock.

#include <mutex>
#include <utility>
#include <vector>

#include "game/framework/i_pool_stack.h"
#include "game/framework/idle_keys.h"
#include "game/framework/pool_handle.h"

namespace game {

template <PoolHandle T>
class ConcurrentPoolStackProxy final : public IPoolStack<T> {
public:
    [[nodiscard]] int Count() const override {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_items.size());
    }
    void Clear() override {
        std::lock_guard lock(_mutex);
        _items.clear();
        _keys.Clear();
    }
    [[nodiscard]] bool Contains(const T& item) const override {
        std::lock_guard lock(_mutex);
        return _keys.Contains(PoolKey(item));
    }
    void Push(T item) override {
        std::lock_guard lock(_mutex);
        // The key is taken before the move, while item still holds its handle.
        _keys.Add(PoolKey(item));
        _items.push_back(std::move(item));
    }
    bool TryPop(T& item) override {
        std::lock_guard lock(_mutex);
        // On an empty stack the caller's item is left untouched.
        if (_items.empty()) return false;
        item = std::move(_items.back());
        _items.pop_back();
        // By now item holds the popped handle, so its key is read from there.
        _keys.Remove(PoolKey(item));
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
    IdleKeys _keys;  // what _items holds, for Contains
};

}  // namespace game
