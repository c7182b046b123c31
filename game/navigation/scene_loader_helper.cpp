/*
 * Keeps one shared SceneLoader behind static calls and makes it on demand. Load and Reload both go
 * through ReadyLoader, which runs LazyInit and then hands out what instance() accepts.
 */
#include "game/navigation/scene_loader_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/navigation/scene_loader.h"
#include "game/navigation/v_factory.h"

namespace game {

SceneLoader* SceneLoaderHelper::instance() {
    SceneLoader* loader = _instance.get();
    // A loader whose component or node is being destroyed counts as none, so LazyInit makes a new
    // one instead of using it.
    return loader && !loader->isDestroying() && !loader->node().isDestroying() ? loader : nullptr;
}

void SceneLoaderHelper::LazyInit() {
    if (instance()) return;
    const engine::Template transition = VFactory::sceneTransitionTemplate();
    if (!transition.valid()) return;
    engine::World& world = *engine::World::Current();
    engine::Node* root = world.System<engine::SceneManager>().Instantiate(transition);
    if (!root) return;  // the scene manager has logged why
    SceneLoader* loader = root->GetComponent<SceneLoader>();
    if (!loader) {
        engine::Log::Error("SceneLoaderHelper: the transition template '" + transition.name() +
                           "' has no SceneLoader on its root");
        // Removes the unusable copy at once, so repeated requests do not pile up roots.
        world.DestroyImmediate(*root);
        return;
    }
    _instance = loader;
    // Construct ends in Idle with the node switched off, so the new loader stays hidden until a
    // Load.
    loader->Construct();
    world.DontDestroyOnLoad(*root);
}

void SceneLoaderHelper::Load(int sceneIndex) {
    if (SceneLoader* loader = ReadyLoader("build index " + std::to_string(sceneIndex)))
        loader->Load(sceneIndex);
}

void SceneLoaderHelper::Reload() {
    if (SceneLoader* loader = ReadyLoader("the active scene again")) loader->Reload();
}

SceneLoader* SceneLoaderHelper::ReadyLoader(const std::string& request) {
    // Tried on each request, since an earlier loader may have been destroyed.
    LazyInit();
    if (SceneLoader* loader = instance()) return loader;
    // A template that did not instantiate has been logged already.
    if (!VFactory::sceneTransitionTemplate().valid())
        engine::Log::Error("SceneLoaderHelper: VFactory names no transition template; " + request +
                           " is not loaded");
    return nullptr;
}

}  // namespace game
