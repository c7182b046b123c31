#pragma once
// The common layer's bus keyed by message name: a push calls every method registered under its
// name, handing each the message's data, a list of untyped values.
//
//   EventManager::AddEvent<&Shelf::OnRefresh>("Refresh", shelf);   // void OnRefresh(const
//   EventDatas&) EventManager::PushEvent("Refresh", {std::any(3)});
//   EventManager::RemoveEvent("Refresh", shelf);
//
// Each name holds at most one method per target. A push calls the methods in registration order
// with the registrations as they were when it began: methods added or removed by the called
// methods change later pushes only. A method that throws is logged and the others still run; one
// whose target (an engine object) has been destroyed is not called. A plain object removes its
// registrations before it goes. Main thread only.

#include <any>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/base_event.h"
#include "game/framework/delegate.h"
#include "game/framework/event_attribute.h"

namespace game::VantleCommon {

// The data of one message, handed as it is to every method.
using EventDatas = std::vector<std::any>;

// Who registered a method: its address, and its checked id when it is an engine object, so that
// a new object at a freed address is someone else.
struct EventTarget {
    template <class Target>
    [[nodiscard]] static EventTarget Of(const Target& target);

    const void* address = nullptr;
    engine::ObjectId id;
    bool operator==(const EventTarget&) const = default;
};

class EventManager {
public:
    using Method = Delegate<const EventDatas&>;

    // A record class (derived from BaseEvent) and the attributes it declares.
    struct RecordType {
        const std::type_info* type;
        std::span<const EventAttribute> attributes;
    };

    static constexpr std::string_view TAG = "EventManager";

    EventManager() = delete;  // static only

    // Fills eventMap from every record class registered with REGISTER_EVENT.
    static void Init();
    // Fills eventMap with each message name these record classes declare -> its class. Throws
    // std::logic_error when two declarations share a name, and leaves eventMap as it was.
    static void Init(std::span<const RecordType> records);
    // Message name -> record class, as Init left it.
    [[nodiscard]] static const std::map<std::string, std::type_index, std::less<>>& eventMap();

    // Registers parent's Method under eventName. Throws std::logic_error when parent has a method
    // under that name already (the first stays).
    template <auto M, class Target>
    static void AddEvent(std::string_view eventName, Target& parent) {
        AddEvent(eventName, EventTarget::Of(parent), Method::Of<M>(parent));
    }
    // The same, with method made from parent (Method::Of).
    static void AddEvent(std::string_view eventName, EventTarget parent, const Method& method);
    // Drops parent's registration under eventName; nothing happens when it has none.
    template <class Target>
    static void RemoveEvent(std::string_view eventName, const Target& parent) {
        RemoveEvent(eventName, EventTarget::Of(parent));
    }
    static void RemoveEvent(std::string_view eventName, EventTarget parent);

    // Pushes the record under its message name; the data is the record alone, as a
    // const BaseEvent*.
    static void PushEvent(const BaseEvent& baseEvent);
    // Calls every method registered under eventName with datas.
    static void PushEvent(std::string_view eventName, const EventDatas& datas);

    // Makes Record known to Init (REGISTER_EVENT).
    template <class Record>
    static bool RegisterRecord();

private:
    static std::vector<RecordType>& Records();
};

template <class Target>
EventTarget EventTarget::Of(const Target& target) {
    EventTarget key;
    // The whole object, however it is referred to.
    if constexpr (std::is_polymorphic_v<Target>) {
        key.address = dynamic_cast<const void*>(&target);
    } else {
        key.address = &target;
    }
    if constexpr (std::is_base_of_v<engine::Object, Target>) key.id = target.id();
    return key;
}

template <class Record>
bool EventManager::RegisterRecord() {
    static_assert(std::is_base_of_v<BaseEvent, Record>, "event records derive from BaseEvent");
    std::span<const EventAttribute> attributes;
    if constexpr (requires { Record::kEventAttributes; }) attributes = Record::kEventAttributes;
    Records().push_back({&typeid(Record), attributes});
    return true;
}

}  // namespace game::VantleCommon

#define PLAYTOWN_EVENT_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_EVENT_CONCAT(a, b) PLAYTOWN_EVENT_CONCAT_INNER(a, b)
// Makes an event record class known to EventManager::Init; once, in the record's .cpp.
#define REGISTER_EVENT(Type)                                                                \
    [[maybe_unused]] static const bool PLAYTOWN_EVENT_CONCAT(s_registeredEvent, __LINE__) = \
        ::game::VantleCommon::EventManager::RegisterRecord<Type>()
