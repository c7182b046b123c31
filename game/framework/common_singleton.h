#pragma once
// The common layer's single-instance component. T is the concrete component type:
//
//   class Tracker : public VantleCommon::Singleton<Tracker> { ... };
//   Tracker* tracker = Tracker::Instance();   // nullptr once the app is quitting
//
// The instance is the first active T found in the loaded scenes, else a new one on its own node
// named "(Singleton) " and T's full type name, kept across scene changes, whose Init runs once
// it has woken. Copies are left alone; a found copy ends with its scene, and Instance() then
// looks again. Creation is taken under a lock; the world itself is main-thread only.

#include <mutex>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/framework/singleton_service.h"
#include "game/framework/type_name.h"

namespace game::VantleCommon {

template <class T>
class Singleton : public engine::Component {
public:
    // The instance, found or made; nullptr once the app is quitting. Never a destroyed one.
    [[nodiscard]] static T* Instance();
    // The app has begun to quit: one state for every single-instance base (singleton_service.h).
    [[nodiscard]] static bool applicationIsQuitting() {
        return SingletonService::applicationIsQuitting();
    }

protected:
    // Runs once on an instance that Instance() made, after its Awake.
    virtual void Init() {}

private:
    static inline engine::Ref<T> _instance;
    // Recursive: T's Awake or Init may ask for the instance.
    static inline std::recursive_mutex _lock;
};

template <class T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting()) return nullptr;
    std::scoped_lock hold(_lock);
    if (T* registered = _instance.get()) return registered;
    engine::World& world = *engine::World::Current();
    _instance = world.FindComponent<T>();
    if (T* found = _instance.get()) return found;
    {
        // T wakes when the batch ends, once it is handed out, so its Awake finds itself.
        engine::World::ActivationBatch batch(world);
        engine::Node& node = world.CreateNode("(Singleton) " + FullTypeName<T>());
        world.DontDestroyOnLoad(node);
        _instance = &node.AddComponent<T>();
    }
    // Through the base: T may have made its override private.
    if (T* made = _instance.get()) static_cast<Singleton&>(*made).Init();
    return _instance.get();
}

}  // namespace game::VantleCommon
