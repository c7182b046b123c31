// The static bus: order and changes during a post as a table, failing handlers, records handed
// over unchanged, and receivers that exist only while their component does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "tests/game/framework/bus_cases.h"
#include "tests/game/framework/singleton_fixture.h"

namespace game::fixtures {
namespace {

using testing::ElementsAre;

// ---- Order and changes during a post ----------------------------------------------------------

class StaticBusOrderTest : public testing::TestWithParam<BusCase> {};

// BusCases() supplies the table that this test runs. The three lambdas tell ExpectBusCase how to
// subscribe, unsubscribe and post on this bus. They capture nothing, because a static bus is
// reached through its record type, here Tick, and not through an object.
TEST_P(StaticBusOrderTest, PostsFollowTheListAsItWasWhenTheyBegan) {
    ExpectBusCase(GetParam(),
                  {[](Subscriber& s) { StaticBus<Tick>::Subscribe<&Subscriber::OnTick>(s); },
                   [](Subscriber& s) { StaticBus<Tick>::Unsubscribe<&Subscriber::OnTick>(s); },
                   [] { StaticBus<Tick>::Post(); }});
}

INSTANTIATE_TEST_SUITE_P(Cases, StaticBusOrderTest, testing::ValuesIn(BusCases()), BusCaseName);

// ---- Handlers and records -------------------------------------------------------------------

struct Counter {
    // Adds up the indices instead of counting calls, so the sum also tells which posts arrived: 3
    // for the first post alone, 7 if the later 4 came through as well.
    int seen = 0;
    void On(const EventCharacterSlotSelected& e) { seen += e.index; }
};
// A plain function has no object to keep its sum in, so the sum lives here and outlasts a test
// run. The test sets it to 0 before posting.
int s_functionSeen = 0;
void CountSlot(const EventCharacterSlotSelected& e) {
    s_functionSeen += e.index;
}

TEST(StaticBusTest, PlainObjectsAndFunctionsAreHandlersToo) {
    Counter counter;
    // The handler is kept in a variable so that Unsubscribe gets the same value as Subscribe;
    // there is no receiver object to name the subscription by.
    const auto function = StaticBus<EventCharacterSlotSelected>::Handler::Of<&CountSlot>();
    StaticBus<EventCharacterSlotSelected>::Subscribe<&Counter::On>(counter);
    StaticBus<EventCharacterSlotSelected>::Subscribe(function);
    s_functionSeen = 0;

    StaticBus<EventCharacterSlotSelected>::Post({3});
    StaticBus<EventCharacterSlotSelected>::Unsubscribe<&Counter::On>(counter);
    StaticBus<EventCharacterSlotSelected>::Unsubscribe(function);
    // Both handlers are off the list by now. One still on it would end with 3 + 4 = 7 instead of
    // 3.
    StaticBus<EventCharacterSlotSelected>::Post({4});

    EXPECT_EQ(counter.seen, 3);
    EXPECT_EQ(s_functionSeen, 3);
}

// Keeps both the address of each record and a copy of its field. The address shows whether the
// poster's own object was handed over. The copy is needed because both addresses lead to one
// object, which shows only its latest value.
struct DroneWatcher {
    std::vector<const EventClickDrone*> records;
    std::vector<DroneType> types;
    void On(const EventClickDrone& e) {
        records.push_back(&e);
        types.push_back(e.DroneType);
    }
};

TEST(StaticBusTest, AKeptRecordCarriesItsChangedFieldsToLaterPosts) {
    DroneWatcher watcher;
    StaticBus<EventClickDrone>::Subscribe<&DroneWatcher::On>(watcher);
    EventClickDrone kept{static_cast<DroneType>(0)};

    StaticBus<EventClickDrone>::Post(kept);
    // Changed between the posts: the first call must have seen 0 and the second 2, through the
    // same address.
    kept.DroneType = static_cast<DroneType>(2);
    StaticBus<EventClickDrone>::Post(kept);
    StaticBus<EventClickDrone>::Unsubscribe<&DroneWatcher::On>(watcher);

    EXPECT_THAT(watcher.records, ElementsAre(&kept, &kept)) << "the poster's own record";
    EXPECT_THAT(watcher.types, ElementsAre(static_cast<DroneType>(0), static_cast<DroneType>(2)));
}

// The requires expression only asks whether the call compiles; nothing is posted. For a record
// with fields, Post() has to drop out as a constraint on the call. An error inside its body would
// stop the build instead of making the concept false.
template <class T>
concept PostedWithoutARecord = requires {
    StaticBus<T>::Post();
};

// Records without fields go without an object; a record with fields always has one.
static_assert(PostedWithoutARecord<EventCostumeChoiceEnd> &&
              PostedWithoutARecord<EventCostumeChoiceCharacterShuffle> &&
              PostedWithoutARecord<EventCostumeChoiceItemUpdate> &&
              PostedWithoutARecord<EventCharacterCostumeUpdate> &&
              PostedWithoutARecord<EventCharacterSelectionNewSlot> &&
              PostedWithoutARecord<EventCharacterDelete> &&
              PostedWithoutARecord<EventCharacterTabSelectionEnd> &&
              PostedWithoutARecord<EventSaveDataRoom> && PostedWithoutARecord<EventSortItem> &&
              PostedWithoutARecord<EventLoadingShow> && PostedWithoutARecord<EventPlaceStart> &&
              PostedWithoutARecord<EventHomeStart> && PostedWithoutARecord<EventUnlockItemSuccess>);
// The other half of the rule: leaving out a record that has fields must not compile, or receivers
// would read values nobody set.
static_assert(!PostedWithoutARecord<EventCostumeChoiceStart> &&
              !PostedWithoutARecord<EventUnlockItem>);

// ---- Receivers that are components ----------------------------------------------------------

using StaticBusComponentTest = SingletonSceneTest;

// The second load replaces the component made by the first. The count is static and shared by all
// instances, so an old receiver still on the list would make it 2.
TEST_F(StaticBusComponentTest, AComponentMadeAgainBySceneReloadHearsEachPostOnce) {
    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("First"));

    StaticBus<Ping>::Post({});

    EXPECT_EQ(PingListener::s_calls, 1);
}

TEST_F(StaticBusComponentTest, AReceiverInASceneNotYetLoadedHearsNothing) {
    auto load = scenes().LoadSceneAsync("First", engine::LoadSceneMode::Additive);
    // Holds the scene back before activation, so the load is still unfinished after the five
    // frames below.
    load->SetAllowSceneActivation(false);
    Frames(5);
    ASSERT_FALSE(load->isDone());

    StaticBus<Ping>::Post({});
    EXPECT_EQ(PingListener::s_calls, 0);

    load->SetAllowSceneActivation(true);
    Frames(2);
    ASSERT_TRUE(load->succeeded());
    // The count goes from 0 to exactly 1, so the earlier post was not stored up and delivered once
    // the receiver appeared.
    StaticBus<Ping>::Post({});
    EXPECT_EQ(PingListener::s_calls, 1);
}

TEST_F(StaticBusComponentTest, AReceiverGoneWithItsSceneHearsNothing) {
    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("Empty"));

    StaticBus<Ping>::Post({});

    EXPECT_EQ(PingListener::s_calls, 0);
}

// Destroys another receiver at once when it hears a ping, without that one unsubscribing.
class Destroyer : public engine::Component {
public:
    engine::Node* victim = nullptr;
    // The pointer is cleared as it is read, so this handler can run only once per victim; a second
    // ping would dereference null.
    void OnPing(const Ping&) { world().DestroyImmediate(*std::exchange(victim, nullptr)); }
};
class Silent : public engine::Component {
public:
    // Points to a count in the test, since the component is gone by the time the test looks at it.
    int* heard = nullptr;
    void OnPing(const Ping&) { ++*heard; }
};

TEST_F(StaticBusComponentTest, AComponentDestroyedDuringAPostIsNotCalled) {
    int heard = 0;
    auto& destroyer = world.CreateNode("Destroyer").AddComponent<Destroyer>();
    auto& silent = world.CreateNode("Silent").AddComponent<Silent>();
    silent.heard = &heard;
    destroyer.victim = &silent.node();
    // The destroyer goes on the list ahead of its victim. Were the victim called first, it would
    // have been heard before its destruction and the test would show nothing.
    StaticBus<Ping>::Subscribe<&Destroyer::OnPing>(destroyer);
    StaticBus<Ping>::Subscribe<&Silent::OnPing>(silent);  // never unsubscribed

    StaticBus<Ping>::Post({});
    // Its victim is spent, so the destroyer has to leave before the next ping. That second post
    // checks that the destroyed component is not called from a later list either.
    StaticBus<Ping>::Unsubscribe<&Destroyer::OnPing>(destroyer);
    StaticBus<Ping>::Post({});

    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace game::fixtures
