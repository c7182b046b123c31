#pragma once
// The per-type single-instance component. T is the concrete component type:
//
//   class GameVariables : public MonoSingleton<GameVariables> { ... };
//   GameVariables* vars = GameVariables::instance();   // nullptr once the app is quitting
//
// The instance is the first copy to wake (a copy placed in a scene, or one made on demand by
// instance() on a new node named after T's full type name). A later copy removes its whole node
// as it wakes, so the first one keeps its state. Unless the subtype answers false from
// _keepAcrossScenes, the instance is moved under SingletonService::parent() and survives scene
// changes; a scene-bound one ends with its scene, and instance() then finds the next scene's copy
// or makes a bare one.
//
// Subtypes that override Awake, OnDestroy or OnApplicationQuit call the base first; a subtype's
// Awake goes on only when isInstance() (a copy being removed stops there).

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/mono_cached.h"
#include "game/framework/singleton_service.h"
#include "game/framework/type_name.h"

namespace game {

template <class T>
class MonoSingleton : public MonoCached {
public:
    // The registered instance; while there is none, the first active T in the loaded scenes, else
    // a new one. nullptr once the app is quitting. Never a destroyed component.
    [[nodiscard]] static T* instance();
    // An instance is registered and not destroyed.
    [[nodiscard]] static bool hasInstance() {
        return !s_isDestroyed && s_instance.get() != nullptr;
    }
    // The registered instance has been destroyed and no other has registered since.
    [[nodiscard]] static bool isDestroyed() { return s_isDestroyed; }

protected:
    // Whether the instance survives scene changes.
    [[nodiscard]] virtual bool _keepAcrossScenes() const { return true; }
    // This component is the registered instance.
    [[nodiscard]] bool isInstance() const { return s_instance.get() == this; }

    // Registers this component, or removes its node when another instance is registered or the
    // app is quitting.
    void Awake() override;
    void OnDestroy() override;
    // No instance is handed out from now on.
    void OnApplicationQuit() override;

private:
    static inline engine::Ref<T> s_instance;
    static inline bool s_isDestroyed = false;
};

template <class T>
T* MonoSingleton<T>::instance() {
    if (SingletonService::applicationIsQuitting()) return nullptr;
    if (T* registered = s_instance.get()) return registered;
    engine::World& world = *engine::World::Current();
    s_instance = world.FindComponent<T>();
    // Added to an active node, the new component wakes (and registers) at once; inside a scene
    // load it wakes with the loaded scene and finds itself handed out already.
    if (!s_instance) s_instance = &world.CreateNode(FullTypeName<T>()).template AddComponent<T>();
    return s_instance.get();
}

template <class T>
void MonoSingleton<T>::Awake() {
    T* registered = s_instance.get();
    if (SingletonService::applicationIsQuitting() || (registered && registered != this)) {
        node().Destroy();
        return;
    }
    s_instance = static_cast<T*>(this);
    s_isDestroyed = false;
    if (_keepAcrossScenes()) {
        node().SetParent(&SingletonService::parent().node());
        world().DontDestroyOnLoad(node());
    }
}

template <class T>
void MonoSingleton<T>::OnDestroy() {
    // A copy removed at its creation leaves the registered instance alone.
    if (!isInstance()) return;
    s_instance.Reset();
    s_isDestroyed = true;
}

template <class T>
void MonoSingleton<T>::OnApplicationQuit() {
    s_instance.Reset();
    s_isDestroyed = true;
}

}  // namespace game
