#pragma once
// An instance bus: separate EventBus objects have separate handler lists, one per record type
// (kept by EventBusDispatcher<T>), with the order, snapshot and failure rules of StaticBus<T>.
// Code that may only listen is handed the read-only view, code that may also post the full one:
//
//   EventBus bus;
//   IReadOnlyEventBus& listening = bus;
//   listening.Subscribe<Ping, &Listener::OnPing>(listener);
//   bus.Post(Ping{3});
//   listening.Unsubscribe<Ping, &Listener::OnPing>(listener);
//
// A bus's lists end with it: a bus made later never hears of earlier buses' handlers.

#include <cstdint>
#include <vector>

#include "game/framework/delegate.h"
#include "game/framework/event_bus_dispatcher.h"

namespace game {

// Subscribing and unsubscribing. Only EventBus implements it (its constructor is private).
class IReadOnlyEventBus {
public:
    // Appends listener to the list of T; one subscribed twice runs twice per post.
    template <class T>
    void Subscribe(const Delegate<const T&>& listener) {
        EventBusDispatcher<T>::Subscribe(bus(), listener);
    }
    // Removes the last entry of T's list equal to listener; nothing happens when there is none.
    template <class T>
    void Unsubscribe(const Delegate<const T&>& listener) {
        EventBusDispatcher<T>::Unsubscribe(bus(), listener);
    }
    template <class T, auto Method, class Target>
    void Subscribe(Target& target) {
        Subscribe(Delegate<const T&>::template Of<Method>(target));
    }
    template <class T, auto Method, class Target>
    void Unsubscribe(Target& target) {
        Unsubscribe(Delegate<const T&>::template Of<Method>(target));
    }

protected:
    ~IReadOnlyEventBus() = default;  // never deleted through the interface

private:
    friend class IEventBus;
    IReadOnlyEventBus() = default;
    [[nodiscard]] EventBus& bus();
};

// Subscribing, unsubscribing and posting. Only EventBus implements it.
class IEventBus : public IReadOnlyEventBus {
public:
    // Calls every handler of T's list with event.
    template <class T>
    void Post(const T& event) {
        EventBusDispatcher<T>::Dispatch(bus(), event);
    }

protected:
    ~IEventBus() = default;

private:
    friend class EventBus;
    IEventBus() = default;
};

class EventBus final : public IEventBus {
public:
    EventBus();
    EventBus(const EventBus&) = delete;  // its handlers belong to this bus
    EventBus& operator=(const EventBus&) = delete;
    // Drops its lists; a post running on it goes on with the handlers it began with.
    ~EventBus();

private:
    friend uint64_t internal::BusKey(const EventBus& bus) noexcept;
    friend void internal::OnBusDestroyed(EventBus& bus, void (*forget)(uint64_t key));

    uint64_t _key;
    std::vector<void (*)(uint64_t)> _dispatchers;  // of the record types it has lists for
};

inline EventBus& IReadOnlyEventBus::bus() {
    // Sound: every IReadOnlyEventBus is an EventBus (see the constructors).
    return static_cast<EventBus&>(*this);
}

}  // namespace game
