#pragma once
// What a pool holds: a handle to the pooled object (engine::Ref<C> for a component, which the
// world owns; std::shared_ptr<U> for a plain object): copyable, comparable, false when empty.

#include <concepts>
#include <type_traits>

namespace game {

template <class T>
concept PoolHandle = std::default_initializable<T> && std::copyable<T> &&
                     std::equality_comparable<T> && !std::is_arithmetic_v<T> &&
                     requires(const T& handle) {
    static_cast<bool>(handle);
};

}  // namespace game
