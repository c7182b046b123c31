/*
 * Ties a component's declared methods to its lifetime: waking binds them and registers them with
 * the EventManager, and destruction removes the registrations recorded in _eventDicInThis.
 */
#include "game/framework/event_component.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace game::VantleCommon {

void EventComponent::Awake() {
    for (const EventMethod& declared : eventMethods()) {
        const Method method = declared.bind(*this);
        try {
            EventManager::AddEvent(declared.attribute.messageName, EventTarget::Of(*this), method);
        } catch (const std::logic_error& e) {
            // A waking component must not throw: the engine wakes whole trees at once.
            engine::Log::Error(typeName() + ": " + e.what());
            continue;
        }
        // Reached only when AddEvent did not throw, so a name refused as a duplicate keeps its
        // first method here too.
        _eventDicInThis.emplace(std::string(declared.attribute.messageName), method);
    }
}

void EventComponent::OnDestroy() {
    for (const auto& [name, method] : _eventDicInThis)
        EventManager::RemoveEvent(name, *this);
    _eventDicInThis.clear();
}

}  // namespace game::VantleCommon
