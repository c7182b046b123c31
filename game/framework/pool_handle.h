#pragma once
// What a pool holds: a handle to the pooled object (engine::Ref<C> for a component, which the
// world owns; std::shared_ptr<U> for a plain object): copyable, comparable, false when empty, and
// with a PoolKey: a number that tells it from every other object (0 only for an empty handle),
// which the idle stack indexes to find an object in one probe.

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace game {

template <class C>
[[nodiscard]] uint64_t PoolKey(const engine::Ref<C>& handle) noexcept {
    // The id stays the same after its object is destroyed, so a dead idle handle keeps its key.
    return uint64_t{handle.id().index} << 32 | handle.id().generation;
}

template <class U>
[[nodiscard]] uint64_t PoolKey(const std::shared_ptr<U>& handle) noexcept {
    return reinterpret_cast<uintptr_t>(handle.get());
}

template <class T>
concept PoolHandle = std::default_initializable<T> && std::copyable<T> &&
                     std::equality_comparable<T> && !std::is_arithmetic_v<T> &&
                     requires(const T& handle) {
    static_cast<bool>(handle);
    { PoolKey(handle) } -> std::same_as<uint64_t>;
};

}  // namespace game
