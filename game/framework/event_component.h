#pragma once
// The common layer's component base for the EventManager: while it exists, each method its class
// declares is registered under the message names declared with it.
//
//   class Shelf : public EventComponent {
//   public:
//       void OnRefresh(const EventDatas& datas);
//   protected:
//       std::span<const EventMethod> eventMethods() const override {
//           static constexpr EventMethod s_methods[] = {
//               EventMethod::Of<&Shelf::OnRefresh>({"Refresh"}),
//               EventMethod::Of<&Shelf::OnRefresh>({"RefreshAll", true})};
//           return s_methods;
//       }
//   };
//
// Registration happens when the component wakes, removal when it is destroyed. A name declared
// twice by one class is registered once; the second is logged as an error.

#include <map>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "game/framework/delegate.h"
#include "game/framework/event_attribute.h"
#include "game/framework/event_manager.h"

namespace game::VantleCommon {

class EventComponent : public engine::Component {
public:
    using Method = EventManager::Method;

    // One method of a component class under one of its declarations.
    struct EventMethod {
        template <auto M>
        [[nodiscard]] static constexpr EventMethod Of(EventAttribute attribute) {
            return {attribute, &Bind<M>};
        }

        EventAttribute attribute;
        // The method made from a component of its class.
        Method (*bind)(EventComponent&);

    private:
        template <auto M>
        static Method Bind(EventComponent& component) {
            using Class = typename game::internal::MemberClass<decltype(M)>::type;
            static_assert(std::is_base_of_v<EventComponent, Class>,
                          "the method must belong to an event component");
            return Method::Of<M>(static_cast<Class&>(component));
        }
    };

    // Same as EventManager::PushEvent.
    void PushEvent(const BaseEvent& baseEvent) const { EventManager::PushEvent(baseEvent); }

    // The methods this component registered, by message name.
    [[nodiscard]] const std::map<std::string, Method, std::less<>>& eventDicInThis() const {
        return _eventDicInThis;
    }

protected:
    // The methods the component's class declares, once per declaration.
    [[nodiscard]] virtual std::span<const EventMethod> eventMethods() const { return {}; }

    // Registers every declared method. Subtypes that override it call the base first.
    void Awake() override;
    // Removes what Awake registered.
    void OnDestroy() override;

private:
    std::map<std::string, Method, std::less<>> _eventDicInThis;
};

}  // namespace game::VantleCommon
