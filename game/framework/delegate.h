#pragma once
// A handler made from an object and one of its methods (or from a free function), comparable
// so that the same object and method made again finds the first one:
//
//   auto handler = Delegate<const EventSortItem&>::Of<&Controller::OnSortItem>(*this);
//   handler == Delegate<const EventSortItem&>::Of<&Controller::OnSortItem>(*this);  // true
//
// A handler whose target is an engine object (a component or a node) holds it by its checked id
// as well: once the object is destroyed the handler reads as gone and is never called.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace game {

namespace internal {
template <class Member>
struct MemberClass;
template <class Class, class Member>
struct MemberClass<Member Class::*> {
    using type = Class;
};
}  // namespace internal

template <class... Args>
class Delegate {
public:
    // Calls target.*Method(args...).
    template <auto Method, class Target>
    [[nodiscard]] static Delegate Of(Target& target);
    // Calls Function(args...).
    template <auto Function>
    [[nodiscard]] static Delegate Of();

    // False once the target object has been destroyed.
    [[nodiscard]] bool alive() const noexcept {
        return _targetId == engine::ObjectId{} || engine::Object::Resolve(_targetId) != nullptr;
    }
    void operator()(Args... args) const { _call(_target, std::forward<Args>(args)...); }
    bool operator==(const Delegate&) const = default;

private:
    using Call = void (*)(void*, Args...);

    template <auto Method, class Class>
    static void CallMethod(void* target, Args... args) {
        std::invoke(Method, *static_cast<Class*>(target), std::forward<Args>(args)...);
    }
    template <auto Function>
    static void CallFunction(void*, Args... args) {
        Function(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Call _call = nullptr;
    engine::ObjectId _targetId;  // empty unless the target is an engine object
};

template <class... Args>
template <auto Method, class Target>
Delegate<Args...> Delegate<Args...>::Of(Target& target) {
    // The method's own class, so that a handler made through a derived reference is equal to one
    // made through a base reference.
    using Class = typename internal::MemberClass<decltype(Method)>::type;
    static_assert(std::is_base_of_v<Class, Target>, "the method must belong to the target");
    static_assert(std::is_invocable_v<decltype(Method), Class&, Args...>,
                  "the method must take the handler's arguments");
    Class& object = target;
    Delegate d;
    d._target = static_cast<void*>(&object);
    d._call = &CallMethod<Method, Class>;
    if constexpr (std::is_base_of_v<engine::Object, Class>) d._targetId = object.id();
    return d;
}

template <class... Args>
template <auto Function>
Delegate<Args...> Delegate<Args...>::Of() {
    static_assert(std::is_invocable_v<decltype(Function), Args...>,
                  "the function must take the handler's arguments");
    Delegate d;
    d._call = &CallFunction<Function>;
    return d;
}

}  // namespace game
