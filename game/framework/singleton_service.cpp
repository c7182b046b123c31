/*
 * Makes the shared parent node on first use and again once it is destroyed or being destroyed, and
 * reads the quitting state from the current world.
 */
#include "game/framework/singleton_service.h"

#include <cassert>

#include "engine/core/world.h"

namespace game {

engine::Ref<engine::Node> SingletonService::s_servicesObjectTransform;

engine::Transform& SingletonService::parent() {
    engine::World* world = engine::World::Current();
    assert(world && "SingletonService::parent needs a running world");
    engine::Node* node = s_servicesObjectTransform.get();
    // A node being destroyed may still resolve here, but anything placed under it would go with
    // it.
    if (!node || node->isDestroying()) {
        node = &world->CreateNode("Singletons");
        world->DontDestroyOnLoad(*node);
        s_servicesObjectTransform = node;
    }
    return node->transform();
}

bool SingletonService::applicationIsQuitting() {
    const engine::World* world = engine::World::Current();
    return world == nullptr || world->isQuitting();
}

}  // namespace game
