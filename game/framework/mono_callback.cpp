/*
 * Ties the hub to the world's active-scene signal while it is the registered instance, and raises
 * the quit event after the base has let go of that instance.
 */
#include "game/framework/mono_callback.h"

#include "engine/core/world.h"

namespace game {

void MonoCallback::Awake() {
    MonoSingleton::Awake();
    if (!isInstance()) return;
    // By checked handle: the world's signal may outlive this component within one raise.
    _activeSceneChanged = world().onActiveSceneChanged.Add(
        [self = engine::Ref<MonoCallback>(this)](const engine::SceneInfo& previous,
                                                 const engine::SceneInfo& current) {
            if (self) self->eventActiveSceneChanged.Raise(previous, current);
        });
}

void MonoCallback::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Tests the token because the base has already cleared isInstance(); a rejected copy never
    // subscribed and still holds 0.
    if (_activeSceneChanged) world().onActiveSceneChanged.Remove(_activeSceneChanged);
}

void MonoCallback::OnApplicationQuit() {
    MonoSingleton::OnApplicationQuit();
    eventApplicationQuit.Raise();
}

}  // namespace game
