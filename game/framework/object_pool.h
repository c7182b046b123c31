#pragma once
// A stack of idle objects to hand out again, so short-lived things are not made over and over.
//
// T is a handle to the pooled object (pool_handle.h). Get pops an idle object, or makes one with
// the create function; Release gives one back. The hooks run on every object handed out and given
// back. At most maxSize objects are kept idle: one given back beyond that is left to its holder.
//
// Handles that read as empty are never handed out nor kept: an idle component destroyed with its
// scene is dropped (and no longer counted) when the pool reaches it, and giving back an empty
// handle does nothing. With collectionCheck, an object given back while it is already idle is
// refused (logged), so no object is ever on the stack twice.
//
// Main thread only, unless made concurrent: then the idle stack may be shared between threads
// (the hooks must then be safe to call from any of them).

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/framework/concurrent_pool_stack_proxy.h"
#include "game/framework/i_pool_stack.h"
#include "game/framework/pool_argument_error.h"
#include "game/framework/pool_handle.h"
#include "game/framework/pool_stack_proxy.h"
#include "game/framework/pooled_object.h"

namespace game {

template <class TCollection, class TItem>
class CollectionPool;

template <PoolHandle T>
class ObjectPool {
public:
    using CreateFunction = std::function<T()>;
    using Hook = std::function<void(const T&)>;

    static constexpr int k_UnsetCapacityValue = -1;

    // Throws PoolArgumentError for a maxSize below 1, a concurrent pool given a defaultCapacity,
    // or no create function. defaultCapacity (k_UnsetCapacityValue: none) reserves room for that
    // many idle objects.
    ObjectPool(CreateFunction create, Hook onGet, Hook onRelease, bool concurrent,
               bool collectionCheck, int defaultCapacity, int maxSize) {
        if (maxSize <= 0) throw PoolArgumentError("Limit must be greater than 0", "maxSize");
        if (concurrent && defaultCapacity != k_UnsetCapacityValue)
            throw PoolArgumentError("Concurrent pool variant can't have custom default capacity.",
                                    "defaultCapacity");
        if (concurrent)
            m_PoolStack = std::make_unique<ConcurrentPoolStackProxy<T>>();
        else
            m_PoolStack = std::make_unique<PoolStackProxy<T>>(defaultCapacity);
        if (!create) throw PoolArgumentError("A create function is required", "actionCreate");
        m_ActionCreate = std::move(create);
        m_ActionOnGet = std::move(onGet);
        m_ActionOnRelease = std::move(onRelease);
        m_MaxSize = maxSize;
        m_CollectionCheck = collectionCheck;
    }
    ObjectPool(const ObjectPool&) = delete;  // handed-out handles point at their pool
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An idle object, or a new one; empty only when the create function made none.
    T Get() {
        T element;
        if (!PopLive(element)) {
            element = m_ActionCreate();
            if (!element) return element;
            ++m_CountAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }
    // The same, with a handle that gives the object back when it goes.
    PooledObject<T> Get(T& value) {
        value = Get();
        return PooledObject<T>(value, *this);
    }
    // Takes the first idle object (from the top) that pred accepts; the others examined go back
    // on the stack in the order they came off, so their order among themselves reverses. Makes
    // nothing new: false when no idle object is accepted.
    template <class Pred>
    bool TryGet(Pred&& pred, T& result) {
        auto setAside = CollectionPool<std::vector<T>, T>::Get();
        T element;
        bool found = false;
        while (!found && PopLive(element)) {
            found = static_cast<bool>(pred(std::as_const(element)));
            if (!found) setAside->push_back(std::move(element));
        }
        for (T& other : *setAside)
            m_PoolStack->Push(std::move(other));
        CollectionPool<std::vector<T>, T>::Release(std::move(setAside));
        if (!found) return false;
        if (m_ActionOnGet) m_ActionOnGet(element);
        result = std::move(element);
        return true;
    }

    // Gives an object back: runs the release hook and keeps it if fewer than maxSize are idle.
    void Release(T element) {
        if (!element) return;
        if (m_CollectionCheck && m_PoolStack->Contains(element)) {
            engine::Log::Error(
                "ObjectPool: an object given back twice was refused the second time");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        if (CountInactive() < m_MaxSize) m_PoolStack->Push(std::move(element));
    }

    // Makes count objects and gives each back, so the first Gets make nothing.
    void PreWarm(int count) {
        for (int i = 0; i < count; ++i) {
            T element = m_ActionCreate();
            if (!element) return;
            ++m_CountAll;
            Release(std::move(element));
        }
    }

    // Forgets the idle objects and the count; objects that are out stay out.
    void Clear() {
        m_PoolStack->Clear();
        m_CountAll = 0;
    }

    // Objects this pool made and still counts.
    [[nodiscard]] int CountAll() const { return m_CountAll; }
    [[nodiscard]] int CountActive() const { return CountAll() - CountInactive(); }
    [[nodiscard]] int CountInactive() const { return m_PoolStack->Count(); }

private:
    // Pops the top idle object that is still alive, dropping the ones that were destroyed.
    bool PopLive(T& element) {
        while (m_PoolStack->TryPop(element)) {
            if (element) return true;
            --m_CountAll;
        }
        return false;
    }

    CreateFunction m_ActionCreate;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
    int m_MaxSize = 0;
    std::unique_ptr<IPoolStack<T>> m_PoolStack;
    bool m_CollectionCheck = false;
    std::atomic<int> m_CountAll = 0;
};

}  // namespace game

// TryGet sets aside into a pooled list; the collection pools are themselves object pools, so
// they come after ObjectPool is complete.
#include "game/framework/collection_pool.h"
