/*
 * Changes scenes by name through the engine's background loader. A request is checked first, then
 * the names move on at once, and a task waits for the load and restores them if it fails.
 */
#include "game/navigation/common_scene_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/project.h"
#include "engine/scene/scene_manager.h"

namespace game::VantleCommon {

void SceneManager::Awake() {
    BaseInstance::Awake();
    world().DontDestroyOnLoad(node());
}

void SceneManager::ChangeScene(std::string scene) {
    if (!CanChangeTo(scene)) return;
    // From old "Splash" and current "House", a change to "Market" gives old "House" and current
    // "Market"; the replaced pair goes to the task for a possible rollback.
    std::string oldBefore = std::exchange(oldScene, currentScene);
    std::string currentBefore = std::exchange(currentScene, scene);
    StartTask(StartChangeScene(scene, std::move(oldBefore), std::move(currentBefore)));
}

void SceneManager::BackScene() {
    if (oldScene == currentScene) oldScene = kFirstScene;
    ChangeScene(oldScene);
}

void SceneManager::ReloadScene() {
    // Passes the present names as the rollback pair, so a failed reload changes neither.
    if (CanChangeTo(currentScene))
        StartTask(StartChangeScene(currentScene, oldScene, currentScene));
}

bool SceneManager::CanChangeTo(const std::string& scene) const {
    if (isChangeScene) {
        engine::Log::Warning("SceneManager: a scene change is running; '" + scene +
                             "' is not loaded");
        return false;
    }
    if (engine::Project::Get().BuildIndexOf(scene) < 0) {
        engine::Log::Error("SceneManager: scene '" + scene + "' is not in the build list");
        return false;
    }
    return true;
}

// The strings are taken by value because the coroutine outlives the call; references could dangle
// after the first co_await.
engine::FrameTask SceneManager::StartChangeScene(std::string sceneName, std::string oldBefore,
                                                 std::string currentBefore) {
    isChangeScene = true;
    const auto load = world().System<engine::SceneManager>().LoadSceneAsync(sceneName);
    while (!load->isDone())
        co_await engine::WaitFixedStep{};
    if (!load->succeeded()) {
        oldScene = std::move(oldBefore);
        currentScene = std::move(currentBefore);
    }
    // Reached after success and failure alike, so a failed load doesn't block later changes.
    isChangeScene = false;
}

REGISTER_COMPONENT(SceneManager);

}  // namespace game::VantleCommon
