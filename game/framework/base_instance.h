#pragma once
// The common layer's newest-wins instance component: each T that wakes becomes the instance.
//
//   class SceneManager : public BaseInstance<SceneManager> { ... };
//   SceneManager* manager = SceneManager::INSTANCE();
//
// INSTANCE() makes a T on a new node named with T's short type name while there is none (or it
// has been destroyed); nullptr once the app is quitting.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/singleton_service.h"
#include "game/framework/type_name.h"

namespace game::VantleCommon {

template <class T>
class BaseInstance : public engine::Component {
public:
    [[nodiscard]] static T* INSTANCE();

protected:
    // Becomes the instance. Subtypes that override it call the base first.
    void Awake() override { _instance = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> _instance;
};

template <class T>
T* BaseInstance<T>::INSTANCE() {
    if (SingletonService::applicationIsQuitting()) return nullptr;
    if (T* instance = _instance.get()) return instance;
    engine::World& world = *engine::World::Current();
    _instance = &world.CreateNode(ShortTypeName<T>()).template AddComponent<T>();
    return _instance.get();
}

}  // namespace game::VantleCommon
