#pragma once
// One shared pool of empty collections per collection type, for temporary lists and maps:
//
//   auto hits = ListPool<Item*>::Get();
//   ... fill and read *hits ...
//   ListPool<Item*>::Release(std::move(hits));  // cleared; its storage is reused
//
// A collection comes back cleared, keeping its storage, so a warm pool allocates nothing.
// Main thread only.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/object_pool.h"
#include "game/framework/pooled_object.h"

namespace game {

template <class TCollection, class TItem>
class CollectionPool {
public:
    using Handle = std::shared_ptr<TCollection>;

    [[nodiscard]] static Handle Get() { return Pool().Get(); }
    static PooledObject<Handle> Get(Handle& value) { return Pool().Get(value); }
    static void Release(Handle collection) { Pool().Release(std::move(collection)); }

private:
    // Made on first use.
    static ObjectPool<Handle>& Pool() {
        static ObjectPool<Handle> pool([] { return std::make_shared<TCollection>(); }, nullptr,
                                       [](const Handle& c) { c->clear(); }, false, true,
                                       ObjectPool<Handle>::k_UnsetCapacityValue, 10000);
        return pool;
    }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>, T>;

template <class TKey, class TValue>
using DictionaryPool =
    CollectionPool<std::unordered_map<TKey, TValue>, std::pair<const TKey, TValue>>;

}  // namespace game
