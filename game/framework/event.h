#pragma once
// A multicast event: an ordered list of handlers that its owner raises.
//
// Raising reads the list once: a handler that subscribes or unsubscribes while the event is being
// raised changes only later raises, so the running raise calls exactly the handlers it began
// with. Handlers of destroyed engine objects are skipped (and dropped at the next change). A
// handler that throws is logged and the others still run. Main thread only.
//
//   MonoCallback::instance()->eventApplicationPause.Subscribe<&Block::OnPause>(*this);

#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <vector>

#include "game/framework/delegate.h"

namespace game {

namespace internal {
// Logs the exception being handled, naming the event's owner.
void LogHandlerFailure(const std::type_info& owner) noexcept;
}  // namespace internal

template <class Owner, class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;  // handlers belong to this event
    Event& operator=(const Event&) = delete;
    ~Event() { Release(_list); }

    // Appends a handler; one added twice runs twice.
    void Subscribe(const Handler& handler) { Writable().push_back(handler); }
    // Removes the last entry equal to handler; nothing happens when there is none.
    void Unsubscribe(const Handler& handler);

    template <auto Method, class Target>
    void Subscribe(Target& target) {
        Subscribe(Handler::template Of<Method>(target));
    }
    template <auto Method, class Target>
    void Unsubscribe(Target& target) {
        Unsubscribe(Handler::template Of<Method>(target));
    }

private:
    friend Owner;

    // Shared by the event and the raises in progress; changed in place only when unshared.
    struct List {
        std::vector<Handler> handlers;
        uint32_t users = 1;
    };

    void Raise(Args... args) const;
    std::vector<Handler>& Writable();
    static void Release(List* list) noexcept {
        if (list && --list->users == 0) delete list;
    }

    List* _list = nullptr;
};

template <class Owner, class... Args>
void Event<Owner, Args...>::Unsubscribe(const Handler& handler) {
    if (!_list) return;
    std::vector<Handler>& handlers = Writable();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (*it == handler) {
            handlers.erase(std::next(it).base());
            return;
        }
    }
}

template <class Owner, class... Args>
std::vector<typename Event<Owner, Args...>::Handler>& Event<Owner, Args...>::Writable() {
    if (!_list) {
        _list = new List;
    } else if (_list->users > 1) {
        // A raise is reading this list: give the event a copy and leave the old one to the raise.
        List* copy = new List{_list->handlers, 1};
        Release(_list);
        _list = copy;
    }
    std::erase_if(_list->handlers, [](const Handler& h) { return !h.alive(); });
    return _list->handlers;
}

template <class Owner, class... Args>
void Event<Owner, Args...>::Raise(Args... args) const {
    List* list = _list;
    if (!list) return;
    ++list->users;
    // Released on the way out; the event itself may be gone by then (its owner destroyed).
    struct Hold {
        List* list;
        ~Hold() { Release(list); }
    } hold{list};
    for (const Handler& handler : list->handlers) {
        if (!handler.alive()) continue;
        try {
            handler(args...);
        } catch (...) {
            internal::LogHandlerFailure(typeid(Owner));
        }
    }
}

}  // namespace game
