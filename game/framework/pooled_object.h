#pragma once
// A handle on an object taken from a pool: disposing it (or letting it go out of scope) gives the
// object back. Move-only on purpose, so each object goes back once.
//
//   engine::Ref<Piece> piece;
//   {
//       auto handle = pool.Get(piece);
//       piece->Shine();
//   }  // back in the pool here
//
// The pool must outlive the handle.

#include <utility>

#include "game/framework/pool_handle.h"

namespace game {

template <PoolHandle T>
class ObjectPool;

template <PoolHandle T>
class PooledObject {
public:
    PooledObject(T value, ObjectPool<T>& pool) : _value(std::move(value)), _pool(&pool) {}
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    PooledObject(PooledObject&& other) noexcept
        : _value(std::move(other._value)), _pool(std::exchange(other._pool, nullptr)) {}
    PooledObject& operator=(PooledObject&& other) noexcept {
        if (this != &other) {
            Dispose();
            _value = std::move(other._value);
            _pool = std::exchange(other._pool, nullptr);
        }
        return *this;
    }
    ~PooledObject() { Dispose(); }

    // Gives the object back to its pool; later calls do nothing.
    void Dispose() {
        if (ObjectPool<T>* pool = std::exchange(_pool, nullptr)) pool->Release(std::move(_value));
    }

    [[nodiscard]] const T& value() const { return _value; }
    // The same object of the same pool.
    bool operator==(const PooledObject& other) const {
        return _value == other._value && _pool == other._pool;
    }

private:
    T _value;
    ObjectPool<T>* _pool;  // nullptr once disposed or moved from
};

}  // namespace game
