/*
 * Drives the pools through Get, Release, TryGet, PreWarm and Clear, and checks the counts, the
 * identity of what is handed out and the order of hook calls. Most cases use one subclass whose
 * objects carry serial numbers, so its trace shows which object each hook saw. Later cases cover
 * handles that give back at scope end, sharing between threads, and pools of collections and
 * default-constructed objects. The collection pools are reached through static calls, so those
 * cases give their containers back before they end.
 */
#include "game/framework/object_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/framework/collection_pool.h"
#include "game/framework/default_pool.h"
#include "tests/support/log_capture.h"

namespace {

using game::ObjectPool;
using game::PoolArgumentError;
using testing::ElementsAre;
using testing::IsEmpty;

struct Thing {
    int serial = 0;
};
using Handle = std::shared_ptr<Thing>;

// A pool of Things numbered in the order they are made, with hooks that write "get N" and
// "release N" into calls.
class ThingPool : public ObjectPool<Handle> {
public:
    // The base is built before made and calls are initialised, so the lambdas may only be stored
    // during construction. They touch those fields when Get, Release or PreWarm runs them later.
    explicit ThingPool(int maxSize = 10, bool collectionCheck = true)
        : ObjectPool<Handle>([this] { return std::make_shared<Thing>(Thing{++made}); },
                             [this](const Handle& t) { Note("get", t); },
                             [this](const Handle& t) { Note("release", t); }, false,
                             collectionCheck, k_UnsetCapacityValue, maxSize) {}

    // Incremented before use, so the first Thing has serial 1 and made equals the last serial
    // given out.
    int made = 0;
    std::vector<std::string> calls;

private:
    // Reads the serial through the handle, so the pool must not run a hook with an empty one.
    void Note(const char* what, const Handle& t) {
        calls.push_back(std::string(what) + " " + std::to_string(t->serial));
    }
};

// Turns handles into numbers that can be compared with an expected order. Every handle must hold
// an object.
std::vector<int> Serials(const std::vector<Handle>& things) {
    std::vector<int> out;
    for (const Handle& t : things)
        out.push_back(t->serial);
    return out;
}

TEST(ObjectPool, GetOnAnEmptyPoolMakesOneAndGivingItBackMakesItIdle) {
    ThingPool pool;
    Handle thing = pool.Get();
    ASSERT_TRUE(thing);
    // The total covers objects out and objects idle: 1 + 0 here, 0 + 1 after the release.
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    pool.Release(thing);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_EQ(pool.CountInactive(), 1);
    // Handles compare by address, so this proves the same object came back, not an equal one.
    EXPECT_EQ(pool.Get(), thing);
    EXPECT_EQ(pool.made, 1);
}

TEST(ObjectPool, HandsOutTheLastGivenBackFirstAndRunsTheHooksEveryTime) {
    ThingPool pool;
    // The two declarations run left to right, so a has serial 1 and b has serial 2.
    Handle a = pool.Get(), b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // Idle objects form a stack. Releasing 1 and then 2 leaves 2 on top, so b comes out before a.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_THAT(pool.calls,
                ElementsAre("get 1", "get 2", "release 1", "release 2", "get 2", "get 1"));
}

TEST(ObjectPool, AskingForMoreThanItKeepsMakesMoreAndKeepsOnlyMaxSizeIdle) {
    // The limit of 2 caps the idle objects, not how many can be out at once.
    ThingPool pool(2);
    // A braced list is evaluated left to right, which is what ties out[0] to serial 1.
    std::vector<Handle> out = {pool.Get(), pool.Get(), pool.Get()};
    EXPECT_THAT(Serials(out), ElementsAre(1, 2, 3));
    EXPECT_EQ(pool.CountAll(), 3);
    for (const Handle& t : out)
        pool.Release(t);
    // The third one still had its release hook run, but is left to its holder.
    EXPECT_EQ(pool.CountInactive(), 2);
    // Turning the third object away does not lower the total: 3 are still counted with 2 idle.
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.calls.back(), "release 3");
    // Serials 1 and 2 filled the two places, so the top is serial 2, which is out[1].
    EXPECT_EQ(pool.Get(), out[1]);
}

TEST(ObjectPool, WithMaxSizeOneOnlyOneOfTwoGivenBackIsIdle) {
    ThingPool pool(1);
    Handle a = pool.Get(), b = pool.Get();
    // Takes the only idle place. b is given back later but finds the pool full, so the next Get
    // returns a.
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
}

TEST(ObjectPool, AnObjectGivenBackTwiceIsRefusedTheSecondTime) {
    // Starts capturing before the second release, which is the call that logs the error.
    testing_support::LogCapture log;
    ThingPool pool;
    Handle a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 1);
    // The refusal comes before the release hook, so the trace holds one "release 1" and not two.
    EXPECT_THAT(pool.calls, ElementsAre("get 1", "release 1"));
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    // Two takers get two different objects.
    EXPECT_NE(pool.Get(), pool.Get());
}

TEST(ObjectPool, AnEmptyHandleGivenBackIsIgnored) {
    ThingPool pool;
    // Converts to an empty handle. The pool has to return before the release hook, which would
    // read a serial through it.
    pool.Release(nullptr);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_THAT(pool.calls, IsEmpty());
}

TEST(ObjectPool, ACreateFunctionThatMakesNothingHandsOutNothingAndCountsNothing) {
    int onGet = 0;
    ObjectPool<Handle> pool([] { return Handle(); }, [&](const Handle&) { ++onGet; }, nullptr,
                            false, true, -1, 10);
    EXPECT_FALSE(pool.Get());
    // Warming accepts a failing create function too: no empty handles end up among the idle ones.
    pool.PreWarm(3);
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(pool.CountInactive(), 0);
    // The get hook is skipped for an empty handle, so hooks may rely on having an object.
    EXPECT_EQ(onGet, 0);
}

TEST(ObjectPool, ConstructionIsRefusedInTheDocumentedOrder) {
    struct Row {
        const char* name;
        bool withCreate;
        bool concurrent;
        int defaultCapacity;
        int maxSize;
        const char* message;  // nullptr: accepted
        const char* argument;
    };
    // Rows that break two rules at once fix the order of the checks. A limit of 0 with a
    // concurrent capacity of 5 reports maxSize, and a concurrent capacity with no create function
    // reports defaultCapacity.
    const Row rows[] = {
        {"zero limit", true, false, -1, 0, "Limit must be greater than 0", "maxSize"},
        {"negative limit", true, false, -1, -3, "Limit must be greater than 0", "maxSize"},
        {"limit checked before the capacity", true, true, 5, 0, "Limit must be greater than 0",
         "maxSize"},
        {"concurrent with a capacity", true, true, 5, 10,
         "Concurrent pool variant can't have custom default capacity.", "defaultCapacity"},
        {"capacity checked before the create function", false, true, 5, 10,
         "Concurrent pool variant can't have custom default capacity.", "defaultCapacity"},
        {"no create function", false, false, -1, 10, "A create function is required",
         "actionCreate"},
        {"concurrent without a capacity", true, true, -1, 10, nullptr, nullptr},
        {"ordinary with a capacity", true, false, 64, 10, nullptr, nullptr},
        {"ordinary with a negative capacity", true, false, -7, 10, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stays empty unless the row asks for a create function, which is how the missing one is
        // passed in.
        ObjectPool<Handle>::CreateFunction create;
        if (row.withCreate) create = [] { return std::make_shared<Thing>(); };
        try {
            ObjectPool<Handle> pool(create, nullptr, nullptr, row.concurrent, true,
                                    row.defaultCapacity, row.maxSize);
            // Reached only when the constructor did not throw, so the row must be one that expects
            // acceptance.
            EXPECT_EQ(row.message, nullptr);
            EXPECT_TRUE(pool.Get());
        } catch (const PoolArgumentError& e) {
            // Guards the string comparison below. A throw from a row that should be accepted ends
            // the test here.
            ASSERT_NE(row.message, nullptr);
            EXPECT_STREQ(e.what(), row.message);
            EXPECT_EQ(e.argument(), row.argument);
        }
    }
}

TEST(ObjectPool, TryGetWithoutAMatchLeavesTheIdleObjectsReversedAndMakesNothing) {
    ThingPool pool;
    std::vector<Handle> things = {pool.Get(), pool.Get(), pool.Get()};
    for (const Handle& t : things)
        pool.Release(t);  // top: 3, 2, 1
    // Drops the six entries from setting up, so the trace shows only what TryGet causes.
    pool.calls.clear();
    Handle found;
    EXPECT_FALSE(pool.TryGet([](const Handle&) { return false; }, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(pool.CountInactive(), 3);
    EXPECT_EQ(pool.made, 3);
    EXPECT_THAT(pool.calls, IsEmpty());
    // Serial 3 was on top before the search. Taking off 3, 2, 1 and putting them back in that
    // order leaves 1 on top.
    EXPECT_THAT(Serials({pool.Get(), pool.Get(), pool.Get()}), ElementsAre(1, 2, 3));
}

TEST(ObjectPool, TryGetTakesTheFirstMatchFromTheTopAndPutsTheOthersBack) {
    ThingPool pool;
    std::vector<Handle> things = {pool.Get(), pool.Get(), pool.Get()};
    for (const Handle& t : things)
        pool.Release(t);  // top: 3, 2, 1
    pool.calls.clear();
    Handle found;
    // Serial 3 fails the test and serial 2 passes, so the search ends before reaching 1.
    EXPECT_TRUE(pool.TryGet([](const Handle& t) { return t->serial <= 2; }, found));
    EXPECT_EQ(found->serial, 2);
    EXPECT_THAT(pool.calls, ElementsAre("get 2"));
    // The skipped 3 went back on top of the untouched 1.
    EXPECT_THAT(Serials({pool.Get(), pool.Get()}), ElementsAre(3, 1));
}

TEST(ObjectPool, PreWarmMakesObjectsAndGivesEachBack) {
    ThingPool pool;
    pool.PreWarm(3);
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountInactive(), 3);
    // Warming runs the release hook but no get hook, so a release hook must cope with an object
    // that was never handed out.
    EXPECT_THAT(pool.calls, ElementsAre("release 1", "release 2", "release 3"));
    pool.Get();
    EXPECT_EQ(pool.made, 3);
}

TEST(ObjectPool, ClearForgetsTheIdleObjectsButNotTheOnesOut) {
    ThingPool pool;
    Handle out = pool.Get();
    pool.PreWarm(2);
    pool.Clear();
    // The total falls to 0 even though one object is still held outside.
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(pool.CountInactive(), 0);
    // An object taken before Clear can still be given back and is then handed out again.
    pool.Release(out);
    EXPECT_EQ(pool.Get(), out);
}

TEST(PooledObject, GivesItsObjectBackOnceWhenDisposedMovedOrDropped) {
    ThingPool pool;
    Handle thing;
    {
        auto handle = pool.Get(thing);
        EXPECT_EQ(handle.value(), thing);
        // The move passes on the duty to give back, leaving handle with nothing to do when it is
        // destroyed.
        auto moved = std::move(handle);
        moved.Dispose();
        // A second Dispose has no effect; without that the object would be released twice.
        moved.Dispose();
        EXPECT_EQ(pool.CountInactive(), 1);
    }
    // Both handles have now been destroyed, and neither released the object again.
    EXPECT_EQ(pool.CountInactive(), 1);
    {
        Handle again;
        // This one is never disposed by hand, so the end of the scope gives the object back.
        auto handle = pool.Get(again);
        EXPECT_EQ(again, thing);
        EXPECT_EQ(pool.CountInactive(), 0);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_THAT(pool.calls, ElementsAre("get 1", "release 1", "get 1", "release 1"));
}

TEST(ConcurrentObjectPool, ThreadsShareTheIdleObjectsWithoutLosingOrDoublingAny) {
    // Atomic because the create function can be called from several threads.
    std::atomic<int> made = 0;
    ObjectPool<Handle> pool([&] { return std::make_shared<Thing>(Thing{++made}); }, nullptr,
                            nullptr, true, true, ObjectPool<Handle>::k_UnsetCapacityValue, 100);
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&pool] {
            for (int n = 0; n < 2000; ++n)
                pool.Release(pool.Get());
        });
    }
    for (std::thread& t : threads)
        t.join();
    // A thread holds at most one object at a time, so four threads never need more than four
    // objects.
    EXPECT_LE(pool.CountAll(), kThreads);
    EXPECT_EQ(pool.CountAll(), made.load());
    EXPECT_EQ(pool.CountInactive(), pool.CountAll());
    // An object stored twice among the idle ones would collapse into one entry and make the set
    // too small.
    std::set<Thing*> distinct;
    // The count is read once at the start, because each Get lowers it.
    for (int i = pool.CountInactive(); i > 0; --i)
        distinct.insert(pool.Get().get());
    EXPECT_EQ(static_cast<int>(distinct.size()), made.load());
}

TEST(CollectionPool, AListComesBackEmptyAndKeepsItsStorage) {
    auto list = game::ListPool<int>::Get();
    list->assign({1, 2, 3, 4, 5, 6, 7, 8});
    // Address and capacity are noted now, since list is moved away by the release.
    const std::vector<int>* address = list.get();
    const size_t capacity = list->capacity();
    game::ListPool<int>::Release(std::move(list));
    auto again = game::ListPool<int>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_THAT(*again, IsEmpty());
    // Emptying a vector keeps its capacity, so a reused list can be filled again without
    // allocating.
    EXPECT_EQ(again->capacity(), capacity);
    game::ListPool<int>::Release(std::move(again));
}

TEST(CollectionPool, AMapComesBackEmptyThroughItsPooledHandle) {
    using Pool = game::DictionaryPool<std::string, int>;
    // Declared outside the scope so the map can still be compared after its pooled handle has
    // ended.
    Pool::Handle map;
    {
        auto handle = Pool::Get(map);
        (*map)["apple"] = 3;
    }
    auto again = Pool::Get();
    EXPECT_EQ(again, map);
    EXPECT_THAT(*again, IsEmpty());
    Pool::Release(std::move(again));
}

TEST(DefaultPool, MakesObjectsWithTheirParameterlessConstructorAndReusesThem) {
    game::DefaultPool<Thing> pool;
    Handle thing = pool.Get();
    ASSERT_TRUE(thing);
    // Changed to a value the constructor does not give, so a newly made Thing with serial 0 would
    // be noticed.
    thing->serial = 5;
    pool.Release(thing);
    EXPECT_EQ(pool.Get()->serial, 5);  // handed back as it was left
    EXPECT_EQ(pool.CountAll(), 1);
}

}  // namespace
