// Instance buses: the order table, lists kept apart per bus and per record type, lists that end
// with their bus (also mid-post), and the read-only view.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/event_bus.h"
#include "tests/game/framework/bus_cases.h"

namespace game::fixtures {
namespace {

class EventBusOrderTest : public testing::TestWithParam<BusCase> {};

TEST_P(EventBusOrderTest, PostsFollowTheListAsItWasWhenTheyBegan) {
    EventBus bus;
    // The three lambdas hand the shared case runner its add, remove and post operations. Each case
    // gets a new bus, so no subscription carries over from the case before.
    ExpectBusCase(GetParam(),
                  {[&](Subscriber& s) { bus.Subscribe<Tick, &Subscriber::OnTick>(s); },
                   [&](Subscriber& s) { bus.Unsubscribe<Tick, &Subscriber::OnTick>(s); },
                   [&] { bus.Post(Tick{}); }});
}

INSTANTIATE_TEST_SUITE_P(Cases, EventBusOrderTest, testing::ValuesIn(BusCases()), BusCaseName);

struct Note {
    int n = 0;
};
struct Other {};

struct Heard {
    std::vector<int> notes;
    int others = 0;
    void OnNote(const Note& note) { notes.push_back(note.n); }
    void OnOther(const Other&) { ++others; }
};

TEST(EventBusTest, EachBusHasItsOwnListsPerRecordType) {
    EventBus first;
    EventBus second;
    Heard onFirst;
    Heard onSecond;
    first.Subscribe<Note, &Heard::OnNote>(onFirst);
    first.Subscribe<Other, &Heard::OnOther>(onFirst);
    second.Subscribe<Note, &Heard::OnNote>(onSecond);

    first.Post(Note{1});
    second.Post(Note{2});
    second.Post(Other{});
    // Takes away the Note handler alone. The Other handler of the same object stays, so Note{3} is
    // lost while the Other posted next is still counted.
    first.Unsubscribe<Note, &Heard::OnNote>(onFirst);
    first.Post(Note{3});
    first.Post(Other{});

    EXPECT_EQ(onFirst.notes, std::vector<int>{1});
    // Two Other records were posted, one on each bus. A list shared between buses would have made
    // this 2.
    EXPECT_EQ(onFirst.others, 1);
    EXPECT_EQ(onSecond.notes, std::vector<int>{2});
    EXPECT_EQ(onSecond.others, 0);
}

TEST(EventBusTest, ABusWithoutListsTakesPostsAndRemovalsQuietly) {
    EventBus bus;
    Heard heard;

    // Removal comes before any list for Note exists. The post after it has no listener and is not
    // kept for later, so only Note{2} is heard.
    bus.Unsubscribe<Note, &Heard::OnNote>(heard);
    bus.Post(Note{1});
    bus.Subscribe<Note, &Heard::OnNote>(heard);
    bus.Post(Note{2});

    EXPECT_EQ(heard.notes, std::vector<int>{2});
}

TEST(EventBusTest, ABusMadeWhereAnotherEndedHearsNoneOfItsHandlers) {
    // One storage, so the second bus has the first one's address.
    std::optional<EventBus> bus;
    Heard heard;
    bus.emplace();
    bus->Subscribe<Note, &Heard::OnNote>(heard);
    // The handler is deliberately left subscribed. Lists looked up by bus address alone would pass
    // it on to the next bus built in the same storage.
    bus.reset();

    bus.emplace();
    bus->Post(Note{1});

    EXPECT_TRUE(heard.notes.empty());
}

// Ends the bus it hears from.
struct BusEnder {
    std::unique_ptr<EventBus>* bus = nullptr;
    std::vector<int>* calls = nullptr;
    void OnNote(const Note& note) {
        calls->push_back(note.n);
        // Runs while the bus's own Post is still calling handlers. The objects behind both
        // pointers belong to the test, so they outlive the bus.
        bus->reset();
    }
};
struct Tail {
    std::vector<int>* calls = nullptr;
    // The factor of ten tells the two handlers apart in the shared list: Note{1} is written as 1
    // by BusEnder and as 10 here.
    void OnNote(const Note& note) { calls->push_back(note.n * 10); }
};

TEST(EventBusTest, ABusDestroyedDuringItsPostFinishesThatPost) {
    auto bus = std::make_unique<EventBus>();
    std::vector<int> calls;
    BusEnder ender{&bus, &calls};
    Tail tail{&calls};
    bus->Subscribe<Note, &BusEnder::OnNote>(ender);
    bus->Subscribe<Note, &Tail::OnNote>(tail);
    // Dangles once the post has returned, because the first handler destroys the bus. The checks
    // below therefore use only the emptied pointer and the call list.
    EventBus& posting = *bus;

    posting.Post(Note{1});

    EXPECT_EQ(bus, nullptr);
    // The 10 proves that the second handler still ran after the first one had ended the bus.
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
}

// Satisfied when posting a Note through an lvalue of the type compiles.
template <class Bus>
concept Posts = requires(Bus& bus) {
    bus.Post(Note{});
};
// Checked at compile time: giving the read-only view a Post that accepts a Note stops the build
// here.
static_assert(!Posts<IReadOnlyEventBus> && Posts<IEventBus> && Posts<EventBus>);

TEST(EventBusTest, BothViewsAndTheDispatcherReachTheSameLists) {
    EventBus bus;
    IReadOnlyEventBus& listening = bus;
    IEventBus& posting = bus;
    Heard heard;
    // Held in a variable because the same delegate is needed again to unsubscribe.
    const auto handler = Delegate<const Note&>::Of<&Heard::OnNote>(heard);

    listening.Subscribe(handler);
    posting.Post(Note{1});
    // The bus goes in as an argument, yet the record reaches the list filled through the read-only
    // view. Note{3} comes after the removal and is missing from the result.
    EventBusDispatcher<Note>::Dispatch(bus, Note{2});
    EventBusDispatcher<Note>::Unsubscribe(bus, handler);
    posting.Post(Note{3});

    EXPECT_EQ(heard.notes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace game::fixtures
