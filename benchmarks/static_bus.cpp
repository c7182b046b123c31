// Posting one event record to 10 subscribers on the static bus, against calling the same 10
// handlers through a plain vector of std::function. Goal: the bus within 1.5x of the plain calls.
// A third run posts to 10 components, whose handlers are checked for a destroyed target.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"

namespace {

using game::EventCharacterSlotSelected;
using game::StaticBus;

constexpr int kSubscribers = 10;

// The work done per event, the same in all three runs, so their times differ by the way the call
// is delivered.
struct Receiver {
    int sum = 0;
    void OnSlot(const EventCharacterSlotSelected& e) {
        sum += e.index;
        // Makes the compiler treat memory as read and changed here, so it cannot fold the
        // additions of many events into one.
        benchmark::ClobberMemory();
    }
};

// Forwards to a Receiver, so the handler's work equals that of the other runs and the component
// adds only its delivery cost.
class ReceiverComponent : public engine::Component {
public:
    Receiver receiver;
    void OnSlot(const EventCharacterSlotSelected& e) { receiver.OnSlot(e); }
};

void BM_StaticBusPost(benchmark::State& state) {
    // Sized once and not grown afterwards: the subscriptions refer to the elements, which a
    // reallocation would move.
    std::vector<Receiver> receivers(kSubscribers);
    for (Receiver& r : receivers)
        StaticBus<EventCharacterSlotSelected>::Subscribe<&Receiver::OnSlot>(r);
    const EventCharacterSlotSelected record{1};
    for (auto _ : state)
        StaticBus<EventCharacterSlotSelected>::Post(record);
    // The bus outlives this function but the receivers do not. Left subscribed, they would be
    // called after their destruction, and a repeated run would post to more than 10.
    for (Receiver& r : receivers)
        StaticBus<EventCharacterSlotSelected>::Unsubscribe<&Receiver::OnSlot>(r);
    benchmark::DoNotOptimize(receivers.front().sum);
}
BENCHMARK(BM_StaticBusPost);

void BM_DirectCalls(benchmark::State& state) {
    std::vector<Receiver> receivers(kSubscribers);
    std::vector<std::function<void(const EventCharacterSlotSelected&)>> handlers;
    // Each handler refers to its element in receivers, so that vector must not be resized while
    // the handlers are in use.
    for (Receiver& r : receivers)
        handlers.emplace_back([&r](const EventCharacterSlotSelected& e) { r.OnSlot(e); });
    const EventCharacterSlotSelected record{1};
    for (auto _ : state)
        for (const auto& handler : handlers)
            handler(record);
    benchmark::DoNotOptimize(receivers.front().sum);
}
BENCHMARK(BM_DirectCalls);

void BM_StaticBusPostToComponents(benchmark::State& state) {
    engine::World world;
    std::vector<ReceiverComponent*> receivers;
    for (int i = 0; i < kSubscribers; ++i) {
        auto& c = world.CreateNode("receiver").AddComponent<ReceiverComponent>();
        StaticBus<EventCharacterSlotSelected>::Subscribe<&ReceiverComponent::OnSlot>(c);
        receivers.push_back(&c);
    }
    const EventCharacterSlotSelected record{1};
    for (auto _ : state)
        StaticBus<EventCharacterSlotSelected>::Post(record);
    // Done while the world, which holds the components, still exists; it is destroyed when the
    // function returns.
    for (ReceiverComponent* c : receivers)
        StaticBus<EventCharacterSlotSelected>::Unsubscribe<&ReceiverComponent::OnSlot>(*c);
    benchmark::DoNotOptimize(receivers.front()->receiver.sum);
}
BENCHMARK(BM_StaticBusPostToComponents);

}  // namespace
