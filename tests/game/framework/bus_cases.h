#pragma once
// The table of order and changes during a post that every bus of the framework runs: who is
// called, in which order, when subscribers subscribe, unsubscribe, throw or post again while a
// post runs.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/event_manager.h"

namespace game::fixtures {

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

    // Some receiver subscribes twice, which buses keyed by receiver refuse.
    [[nodiscard]] bool subscribesOneTwice() const;
};
void PrintTo(const BusCase& c, std::ostream* out);
std::string BusCaseName(const testing::TestParamInfo<BusCase>& row);

// Every case.
[[nodiscard]] const std::vector<BusCase>& BusCases();
// The cases without a receiver subscribed twice.
[[nodiscard]] std::vector<BusCase> BusCasesOncePerReceiver();

// An engine object, so that its handlers drop out of a bus when a case's subscribers go.
class Subscriber : public engine::Object {
public:
    Subscriber(char name, std::string& calls) : _name(name), _calls(calls) {}
    void OnTick(const Tick&);
    void OnPush(const VantleCommon::EventDatas&) { OnTick({}); }
    std::vector<std::function<void()>> firstCall;

private:
    char _name;
    std::string& _calls;
};

// How a case drives one bus.
struct BusDriver {
    std::function<void(Subscriber&)> subscribe;
    std::function<void(Subscriber&)> unsubscribe;
    std::function<void()> post;
};

// Plays c on the bus: checks who each of two posts called, and that only a throwing handler
// was logged.
void ExpectBusCase(const BusCase& c, const BusDriver& bus);

}  // namespace game::fixtures
