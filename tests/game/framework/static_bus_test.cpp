// The static bus: order and changes during a post as a table, failing handlers, records handed
// over unchanged, and receivers that exist only while their component does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "tests/game/framework/singleton_fixture.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using testing::ElementsAre;

// ---- Order and changes during a post ----------------------------------------------------------

struct Tick {};

// What a subscriber does the first time it is called.
enum class Act { UnsubscribeSelf, Unsubscribe, Subscribe, SubscribeSelf, Throw, PostAgain };
struct Reaction {
    char who;
    Act act;
    char other = 0;
};

struct BusCase {
    const char* name;
    std::string subscribed;  // subscription order; a letter twice subscribes twice
    std::vector<Reaction> reactions;
    std::string firstPost;  // who was called, in order
    std::string secondPost;
};

// An engine object, so that its handlers drop out of the bus when a case's subscribers go.
class Subscriber : public engine::Object {
public:
    Subscriber(char name, std::string& calls) : _name(name), _calls(calls) {}
    void OnTick(const Tick&) {
        _calls += _name;
        // One-shot: taken before it runs, so a nested post does not run it again.
        std::vector<std::function<void()>> acts;
        acts.swap(firstCall);
        for (auto& act : acts)
            act();
    }
    std::vector<std::function<void()>> firstCall;

private:
    char _name;
    std::string& _calls;
};

void PrintTo(const BusCase& c, std::ostream* out) {
    *out << c.name;
}

class StaticBusOrderTest : public testing::TestWithParam<BusCase> {};

TEST_P(StaticBusOrderTest, PostsFollowTheListAsItWasWhenTheyBegan) {
    const BusCase& c = GetParam();
    std::string calls;
    std::map<char, std::unique_ptr<Subscriber>> subscribers;
    for (char name : std::string("ABC"))
        subscribers[name] = std::make_unique<Subscriber>(name, calls);
    auto subscribe = [&](char name) {
        StaticBus<Tick>::Subscribe<&Subscriber::OnTick>(*subscribers[name]);
    };
    auto unsubscribe = [&](char name) {
        StaticBus<Tick>::Unsubscribe<&Subscriber::OnTick>(*subscribers[name]);
    };
    for (char name : c.subscribed)
        subscribe(name);
    for (const Reaction& r : c.reactions) {
        std::function<void()> act;
        switch (r.act) {
            case Act::UnsubscribeSelf:
                act = [&, r] { unsubscribe(r.who); };
                break;
            case Act::SubscribeSelf:
                act = [&, r] { subscribe(r.who); };
                break;
            case Act::Unsubscribe:
                act = [&, r] { unsubscribe(r.other); };
                break;
            case Act::Subscribe:
                act = [&, r] { subscribe(r.other); };
                break;
            case Act::Throw:
                act = [] { throw std::runtime_error("handler broke"); };
                break;
            case Act::PostAgain:
                act = [] { StaticBus<Tick>::Post(); };
                break;
        }
        subscribers[r.who]->firstCall.push_back(std::move(act));
    }
    testing_support::LogCapture captured;

    StaticBus<Tick>::Post();
    EXPECT_EQ(calls, c.firstPost);
    calls.clear();
    StaticBus<Tick>::Post();
    EXPECT_EQ(calls, c.secondPost);

    const bool throws = std::any_of(c.reactions.begin(), c.reactions.end(),
                                    [](const Reaction& r) { return r.act == Act::Throw; });
    EXPECT_EQ(captured.At(engine::LogLevel::Error).size(), throws ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticBusOrderTest,
    testing::Values(
        BusCase{"NobodySubscribed", "", {}, "", ""},
        BusCase{"OlderSubscriberFirst", "AB", {}, "AB", "AB"},
        BusCase{"SubscribedTwiceRunsTwice", "ABA", {}, "ABA", "ABA"},
        BusCase{"UnsubscribesItself", "AB", {{'A', Act::UnsubscribeSelf}}, "AB", "B"},
        BusCase{"UnsubscribesALaterOne", "AB", {{'A', Act::Unsubscribe, 'B'}}, "AB", "A"},
        BusCase{"UnsubscribesAnEarlierOne", "AB", {{'B', Act::Unsubscribe, 'A'}}, "AB", "B"},
        BusCase{"UnsubscribeTakesTheLastEqualEntry",
                "ABA",
                {{'B', Act::Unsubscribe, 'A'}},
                "ABA",
                "AB"},
        BusCase{"UnsubscribingAStrangerChangesNothing",
                "AB",
                {{'A', Act::Unsubscribe, 'C'}},
                "AB",
                "AB"},
        BusCase{"SubscribesAnother", "AB", {{'A', Act::Subscribe, 'C'}}, "AB", "ABC"},
        BusCase{"MovesItselfToTheEnd",
                "AB",
                {{'A', Act::UnsubscribeSelf}, {'A', Act::SubscribeSelf}},
                "AB",
                "BA"},
        BusCase{"AThrowingHandlerDoesNotStopTheOthers", "ABC", {{'B', Act::Throw}}, "ABC", "ABC"},
        BusCase{
            "ANestedPostRunsWholeInsideTheHandler", "AB", {{'A', Act::PostAgain}}, "AABB", "AB"},
        BusCase{"ANestedPostSeesAChangeMadeBeforeIt",
                "AB",
                {{'A', Act::Subscribe, 'C'}, {'A', Act::PostAgain}},
                "AABCB",
                "ABC"}),
    [](const testing::TestParamInfo<BusCase>& row) { return std::string(row.param.name); });

// ---- Handlers and records -------------------------------------------------------------------

struct Counter {
    int seen = 0;
    void On(const EventCharacterSlotSelected& e) { seen += e.index; }
};
int s_functionSeen = 0;
void CountSlot(const EventCharacterSlotSelected& e) {
    s_functionSeen += e.index;
}

TEST(StaticBusTest, PlainObjectsAndFunctionsAreHandlersToo) {
    Counter counter;
    const auto function = StaticBus<EventCharacterSlotSelected>::Handler::Of<&CountSlot>();
    StaticBus<EventCharacterSlotSelected>::Subscribe<&Counter::On>(counter);
    StaticBus<EventCharacterSlotSelected>::Subscribe(function);
    s_functionSeen = 0;

    StaticBus<EventCharacterSlotSelected>::Post({3});
    StaticBus<EventCharacterSlotSelected>::Unsubscribe<&Counter::On>(counter);
    StaticBus<EventCharacterSlotSelected>::Unsubscribe(function);
    StaticBus<EventCharacterSlotSelected>::Post({4});

    EXPECT_EQ(counter.seen, 3);
    EXPECT_EQ(s_functionSeen, 3);
}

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
    kept.DroneType = static_cast<DroneType>(2);
    StaticBus<EventClickDrone>::Post(kept);
    StaticBus<EventClickDrone>::Unsubscribe<&DroneWatcher::On>(watcher);

    EXPECT_THAT(watcher.records, ElementsAre(&kept, &kept)) << "the poster's own record";
    EXPECT_THAT(watcher.types, ElementsAre(static_cast<DroneType>(0), static_cast<DroneType>(2)));
}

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
static_assert(!PostedWithoutARecord<EventCostumeChoiceStart> &&
              !PostedWithoutARecord<EventUnlockItem>);

// ---- Receivers that are components ----------------------------------------------------------

using StaticBusComponentTest = SingletonSceneTest;

TEST_F(StaticBusComponentTest, AComponentMadeAgainBySceneReloadHearsEachPostOnce) {
    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("First"));

    StaticBus<Ping>::Post({});

    EXPECT_EQ(PingListener::s_calls, 1);
}

TEST_F(StaticBusComponentTest, AReceiverInASceneNotYetLoadedHearsNothing) {
    auto load = scenes().LoadSceneAsync("First", engine::LoadSceneMode::Additive);
    load->SetAllowSceneActivation(false);
    Frames(5);
    ASSERT_FALSE(load->isDone());

    StaticBus<Ping>::Post({});
    EXPECT_EQ(PingListener::s_calls, 0);

    load->SetAllowSceneActivation(true);
    Frames(2);
    ASSERT_TRUE(load->succeeded());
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
    void OnPing(const Ping&) { world().DestroyImmediate(*std::exchange(victim, nullptr)); }
};
class Silent : public engine::Component {
public:
    int* heard = nullptr;
    void OnPing(const Ping&) { ++*heard; }
};

TEST_F(StaticBusComponentTest, AComponentDestroyedDuringAPostIsNotCalled) {
    int heard = 0;
    auto& destroyer = world.CreateNode("Destroyer").AddComponent<Destroyer>();
    auto& silent = world.CreateNode("Silent").AddComponent<Silent>();
    silent.heard = &heard;
    destroyer.victim = &silent.node();
    StaticBus<Ping>::Subscribe<&Destroyer::OnPing>(destroyer);
    StaticBus<Ping>::Subscribe<&Silent::OnPing>(silent);  // never unsubscribed

    StaticBus<Ping>::Post({});
    StaticBus<Ping>::Unsubscribe<&Destroyer::OnPing>(destroyer);
    StaticBus<Ping>::Post({});

    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace game::fixtures
