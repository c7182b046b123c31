#pragma once
// The game's global typed event bus: one list of handlers per event record type T.
//
//   StaticBus<EventSortItem>::Subscribe<&Controller::OnSortItem>(*this);    // in Awake
//   StaticBus<EventSortItem>::Unsubscribe<&Controller::OnSortItem>(*this);  // in OnDestroy
//   StaticBus<EventCharacterSlotSelected>::Post({2});
//   StaticBus<EventSortItem>::Post();                                        // no record
//
// A post calls every handler at once, on the main thread, in subscription order, with the list as
// it was when the post began (see event.h): a handler that subscribes or unsubscribes during a
// post changes later posts only. The record is handed over unchanged. A handler that throws is
// logged and the others still run; a handler whose component has been destroyed is not called.

#include <type_traits>

#include "game/framework/event.h"

namespace game {

template <class T>
class StaticBus {
public:
    using Handler = Delegate<const T&>;

    // Appends listener; one subscribed twice runs twice per post.
    static void Subscribe(const Handler& listener) { s_Action.Subscribe(listener); }
    // Removes the last entry equal to listener; nothing happens when there is none.
    static void Unsubscribe(const Handler& listener) { s_Action.Unsubscribe(listener); }
    template <auto Method, class Target>
    static void Subscribe(Target& target) {
        s_Action.template Subscribe<Method>(target);
    }
    template <auto Method, class Target>
    static void Unsubscribe(Target& target) {
        s_Action.template Unsubscribe<Method>(target);
    }

    // Calls every handler with event.
    static void Post(const T& event) { s_Action.Raise(event); }
    // Records without fields are posted without an object; handlers get an empty one.
    static void Post() requires std::is_empty_v<T> {
        static const T s_empty{};
        s_Action.Raise(s_empty);
    }

private:
    static inline Event<StaticBus, const T&> s_Action;
};

}  // namespace game
