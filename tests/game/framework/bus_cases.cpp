/*
 * Holds the table of bus cases and plays one of them against a given bus. ExpectBusCase makes
 * three receivers, subscribes those the case names and stores each reaction as a closure on its
 * receiver. It then posts twice and compares the letters the receivers append to one shared
 * string: the first post shows what happens while changes are made, the second what they left
 * behind. The bus is reached only through the driver's functions, so the same rows fit different
 * buses.
 */
#include "tests/game/framework/bus_cases.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {

bool BusCase::subscribesOneTwice() const {
    // Sorting a copy brings equal letters together for adjacent_find: ABA becomes AAB.
    std::string sorted = subscribed;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

void PrintTo(const BusCase& c, std::ostream* out) {
    *out << c.name;
}

std::string BusCaseName(const testing::TestParamInfo<BusCase>& row) {
    return row.param.name;
}

const std::vector<BusCase>& BusCases() {
    // A change made during a post acts on the next one, but a nested post sees it at once. In the
    // last row A subscribes C and posts again, so the calls are A, then A, B, C inside it, then
    // the outer B: AABCB. The second post gives ABC.
    static const std::vector<BusCase> s_cases{
        {"NobodySubscribed", "", {}, "", ""},
        {"OlderSubscriberFirst", "AB", {}, "AB", "AB"},
        {"SubscribedTwiceRunsTwice", "ABA", {}, "ABA", "ABA"},
        {"UnsubscribesItself", "AB", {{'A', Act::UnsubscribeSelf}}, "AB", "B"},
        {"UnsubscribesALaterOne", "AB", {{'A', Act::Unsubscribe, 'B'}}, "AB", "A"},
        {"UnsubscribesAnEarlierOne", "AB", {{'B', Act::Unsubscribe, 'A'}}, "AB", "B"},
        {"UnsubscribeTakesTheLastEqualEntry", "ABA", {{'B', Act::Unsubscribe, 'A'}}, "ABA", "AB"},
        {"UnsubscribingAStrangerChangesNothing", "AB", {{'A', Act::Unsubscribe, 'C'}}, "AB", "AB"},
        {"SubscribesAnother", "AB", {{'A', Act::Subscribe, 'C'}}, "AB", "ABC"},
        {"MovesItselfToTheEnd",
         "AB",
         {{'A', Act::UnsubscribeSelf}, {'A', Act::SubscribeSelf}},
         "AB",
         "BA"},
        {"AThrowingHandlerDoesNotStopTheOthers", "ABC", {{'B', Act::Throw}}, "ABC", "ABC"},
        {"ANestedPostRunsWholeInsideTheHandler", "AB", {{'A', Act::PostAgain}}, "AABB", "AB"},
        {"ANestedPostSeesAChangeMadeBeforeIt",
         "AB",
         {{'A', Act::Subscribe, 'C'}, {'A', Act::PostAgain}},
         "AABCB",
         "ABC"},
    };
    return s_cases;
}

std::vector<BusCase> BusCasesOncePerReceiver() {
    std::vector<BusCase> cases;
    for (const BusCase& c : BusCases())
        if (!c.subscribesOneTwice()) cases.push_back(c);
    return cases;
}

void Subscriber::OnTick(const Tick&) {
    // Noted before the acts run, so a nested post's letters follow this one.
    _calls += _name;
    // One-shot: taken before it runs, so a nested post does not run it again.
    std::vector<std::function<void()>> acts;
    acts.swap(firstCall);
    for (auto& act : acts)
        act();
}

void ExpectBusCase(const BusCase& c, const BusDriver& bus) {
    std::string calls;
    std::map<char, std::unique_ptr<Subscriber>> subscribers;
    // All three are made even if the case subscribes fewer, because a reaction may name one that
    // is not subscribed.
    for (char name : std::string("ABC"))
        subscribers[name] = std::make_unique<Subscriber>(name, calls);
    for (char name : c.subscribed)
        bus.subscribe(*subscribers[name]);
    for (const Reaction& r : c.reactions) {
        std::function<void()> act;
        Subscriber& who = *subscribers[r.who];
        // Null when the reaction names nobody. Only Unsubscribe and Subscribe use it, so their
        // rows must name a receiver.
        Subscriber* other = r.other ? subscribers[r.other].get() : nullptr;
        switch (r.act) {
            case Act::UnsubscribeSelf:
                act = [&bus, &who] { bus.unsubscribe(who); };
                break;
            case Act::SubscribeSelf:
                act = [&bus, &who] { bus.subscribe(who); };
                break;
            case Act::Unsubscribe:
                act = [&bus, other] { bus.unsubscribe(*other); };
                break;
            case Act::Subscribe:
                act = [&bus, other] { bus.subscribe(*other); };
                break;
            case Act::Throw:
                act = [] { throw std::runtime_error("handler broke"); };
                break;
            case Act::PostAgain:
                act = [&bus] { bus.post(); };
                break;
        }
        // Acts run in row order: MovesItselfToTheEnd must unsubscribe before it subscribes again.
        who.firstCall.push_back(std::move(act));
    }
    testing_support::LogCapture captured;

    bus.post();
    EXPECT_EQ(calls, c.firstPost);
    calls.clear();
    bus.post();
    EXPECT_EQ(calls, c.secondPost);

    const bool throws = std::any_of(c.reactions.begin(), c.reactions.end(),
                                    [](const Reaction& r) { return r.act == Act::Throw; });
    // Reactions run once, so a throwing handler logs one error over both posts, not two.
    EXPECT_EQ(captured.At(engine::LogLevel::Error).size(), throws ? 1u : 0u);
    // Receivers still subscribed go with the case: a bus keyed by receiver is left clean.
    for (auto& [name, subscriber] : subscribers)
        for (int i = 0; i < 2; ++i)
            bus.unsubscribe(*subscriber);
}

}  // namespace game::fixtures
