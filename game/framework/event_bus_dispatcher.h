#pragma once
// The handler lists of the instance buses (event_bus.h) for one record type T: one list per bus,
// made when the bus's first handler of T subscribes and dropped when the bus is destroyed.
// Each list behaves as StaticBus<T>'s does (see event.h): a dispatch calls the handlers it began
// with, in subscription order; a handler that throws is logged and the others still run.

#include <cstdint>
#include <unordered_map>

#include "game/framework/delegate.h"
#include "game/framework/event.h"

namespace game {

class EventBus;

namespace internal {
// The bus's identity: never the same for two buses, even at one address.
[[nodiscard]] uint64_t BusKey(const EventBus& bus) noexcept;
// Tells the bus to call forget(its key) when it is destroyed.
void OnBusDestroyed(EventBus& bus, void (*forget)(uint64_t key));
}  // namespace internal

template <class T>
class EventBusDispatcher {
public:
    using Handler = Delegate<const T&>;

    EventBusDispatcher() = delete;  // static only

    // Appends listener to bus's list; one subscribed twice runs twice per dispatch.
    static void Subscribe(EventBus& bus, const Handler& listener);
    // Removes the last entry equal to listener; nothing happens when there is none.
    static void Unsubscribe(EventBus& bus, const Handler& listener);
    // Calls every handler of bus's list with event; nothing happens when it has none.
    static void Dispatch(EventBus& bus, const T& event);

private:
    using List = Event<EventBusDispatcher, const T&>;

    static void Forget(uint64_t key) { Actions().erase(key); }
    // Never destroyed: a bus may be destroyed while the process exits.
    static std::unordered_map<uint64_t, List>& Actions() {
        static auto* const s_Actions = new std::unordered_map<uint64_t, List>;
        return *s_Actions;
    }
};

template <class T>
void EventBusDispatcher<T>::Subscribe(EventBus& bus, const Handler& listener) {
    const auto [entry, added] = Actions().try_emplace(internal::BusKey(bus));
    if (added) internal::OnBusDestroyed(bus, &Forget);
    entry->second.Subscribe(listener);
}

template <class T>
void EventBusDispatcher<T>::Unsubscribe(EventBus& bus, const Handler& listener) {
    const auto entry = Actions().find(internal::BusKey(bus));
    if (entry != Actions().end()) entry->second.Unsubscribe(listener);
}

template <class T>
void EventBusDispatcher<T>::Dispatch(EventBus& bus, const T& event) {
    const auto entry = Actions().find(internal::BusKey(bus));
    // The list may be dropped by a handler that destroys the bus; the dispatch goes on (event.h).
    if (entry != Actions().end()) entry->second.Raise(event);
}

}  // namespace game
