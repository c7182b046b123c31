#pragma once
// The base of records sent through the EventManager. A record takes its message name from the
// first attribute its class declares, and registers once so that EventManager::Init knows it:
//
//   struct EventOpenShop : BaseEvent {
//       static constexpr EventAttribute kEventAttributes[] = {{"OpenShop", true}};
//       EventOpenShop() : BaseEvent(kEventAttributes) {}
//       int shelf = 0;
//   };
//   REGISTER_EVENT(EventOpenShop);   // in its .cpp
//
//   EventManager::PushEvent(EventOpenShop{});   // reaches every method registered as "OpenShop"

#include <span>
#include <string>

#include "game/framework/event_attribute.h"

namespace game::VantleCommon {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;

    // From the class's first attribute; empty when it declares none.
    std::string messageName;
    bool log = false;

protected:
    // A record whose class declares no attribute.
    BaseEvent() = default;
    // A record whose class declares these attributes.
    explicit BaseEvent(std::span<const EventAttribute> attributes) {
        if (attributes.empty()) return;
        messageName = std::string(attributes.front().messageName);
        log = attributes.front().log;
    }
    BaseEvent(const BaseEvent&) = default;
    BaseEvent& operator=(const BaseEvent&) = default;
};

}  // namespace game::VantleCommon
