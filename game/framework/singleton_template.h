#pragma once
// The common layer's single-instance component made from a template: the base of its popups.
//
//   class RatePopup : public SingletonTemplate<RatePopup> {
//   public:
//       static constexpr TemplateAttribute kTemplateAttribute{"Popups/RatePopup", 2};
//   };
//   RatePopup* popup = RatePopup::INSTANCE();
//
// INSTANCE() takes the node named with T's short type name ("RatePopup") when the loaded scenes
// have one. Otherwise, when T declares a kTemplateAttribute, it instantiates the resource
// template at its name (or at the short name) and places it under "PopupCanvas", else
// "Canvas", at local position 0, scale 1 and the declared sibling index; a template that fails
// is logged as an error. Otherwise it makes an empty node. A node it made is named with the
// short name and, unless it sits under a canvas (where it ends with the canvas's scene), kept
// across scene changes. The node's T (one is added when it has none) is the instance. Once that
// is destroyed, or is being destroyed (a popup closed this frame), the next INSTANCE() does all
// of this again.

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/event_component.h"
#include "game/framework/singleton_service.h"
#include "game/framework/template_attribute.h"
#include "game/framework/type_name.h"

namespace game::VantleCommon {

namespace internal {
// The active node named name that is not being destroyed, or nullptr.
[[nodiscard]] engine::Node* FindLiveNode(engine::World& world, std::string_view name);
// An instance of the template that attribute names (typeName when it names none), placed under
// the popup canvas; nullptr (logged) when it fails.
[[nodiscard]] engine::Node* InstantiateTemplate(engine::World& world, std::string_view typeName,
                                                const TemplateAttribute& attribute);
}  // namespace internal

template <class T>
class SingletonTemplate : public EventComponent {
public:
    // The instance, found or made; nullptr once the app is quitting. Never a destroyed one.
    [[nodiscard]] static T* INSTANCE();
    // An instance exists (one being destroyed does not count).
    [[nodiscard]] static bool HasInstance() { return Live() != nullptr; }
    // INSTANCE(), its node made a child of parent when one is given.
    static T* Load(engine::Node* parent);
    // Makes this node a child of parent when one is given.
    void SetParent(engine::Node* parent) {
        if (parent) node().SetParent(parent);
    }

    virtual void Reset() {}

private:
    // The instance unless it is gone or being destroyed (a popup closed this frame).
    [[nodiscard]] static T* Live() {
        T* instance = _instance.get();
        return instance && !instance->isDestroying() ? instance : nullptr;
    }

    static inline engine::Ref<T> _instance;
    // Recursive: T's Awake may ask for the instance.
    static inline std::recursive_mutex _lock;
};

template <class T>
T* SingletonTemplate<T>::INSTANCE() {
    if (SingletonService::applicationIsQuitting()) return nullptr;
    std::scoped_lock hold(_lock);
    if (T* existing = Live()) return existing;
    engine::World& world = *engine::World::Current();
    const std::string name = ShortTypeName<T>();
    // T wakes when the batch ends, once it is handed out, so its Awake finds itself.
    engine::World::ActivationBatch batch(world);
    engine::Node* node = internal::FindLiveNode(world, name);
    if (!node) {
        if constexpr (requires { T::kTemplateAttribute; })
            node = internal::InstantiateTemplate(world, name, T::kTemplateAttribute);
        if (!node) node = &world.CreateNode(name);
        // Under a canvas it stays with the canvas: keeping it would drag the canvas along.
        if (!node->parent()) world.DontDestroyOnLoad(*node);
        node->SetName(name);
    }
    T* instance = node->GetComponent<T>();
    _instance = instance ? instance : &node->template AddComponent<T>();
    return _instance.get();
}

template <class T>
T* SingletonTemplate<T>::Load(engine::Node* parent) {
    T* instance = INSTANCE();
    if (instance) instance->SetParent(parent);
    return instance;
}

}  // namespace game::VantleCommon
