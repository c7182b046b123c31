#pragma once
// The common layer's scene changer by name, without a cover. It keeps the scene it came from, so
// BackScene returns there. No game screen uses it; the fading loader (SceneLoaderHelper) is the
// game's way to change scene.
//
//   VantleCommon::SceneManager::INSTANCE()->ChangeScene("House");
//   VantleCommon::SceneManager::INSTANCE()->BackScene();
//
// One change at a time: a request while one runs is ignored, and so is a scene that is not in
// the build list; each logs one line and leaves the names as they were. A scene that fails to
// load (the engine logs why) leaves the player, and the names, where they were. Its node survives
// scene changes.

#include <string>

#include "engine/core/frame_task.h"
#include "game/framework/base_instance.h"

namespace game::VantleCommon {

class SceneManager final : public BaseInstance<SceneManager> {
public:
    static constexpr const char* kFirstScene = "Splash";

    std::string oldScene = kFirstScene;
    std::string currentScene = kFirstScene;
    bool isChangeScene = false;

    // Loads the named scene in the background, replacing the current one. By value: BackScene
    // passes oldScene, which the change overwrites.
    void ChangeScene(std::string scene);
    // Back to the scene before the current one (the splash when they are the same).
    void BackScene();
    // Loads the current scene again.
    void ReloadScene();

protected:
    void Awake() override;

private:
    // Whether a change to this scene may start; logs why not.
    [[nodiscard]] bool CanChangeTo(const std::string& scene) const;
    // Loads the scene; on failure puts the names back to these.
    engine::FrameTask StartChangeScene(std::string sceneName, std::string oldBefore,
                                       std::string currentBefore);
};

}  // namespace game::VantleCommon
