#pragma once
// A scene load running in the background (SceneManager::LoadSceneAsync).
//
// progress goes from 0 to 0.9 while the scene's nodes are built, a bounded number per frame;
// with allowSceneActivation false the load then waits at 0.9 until it is set true. Activation
// (replacing the other scenes in single mode, then waking the scene) makes progress 1 and isDone
// true, and calls the completion callbacks. A failed load is done too, with succeeded() false
// and the error.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class Scene;
class SceneManager;

namespace scene_detail {
class NodeBuilder;
struct JsonFile;
}  // namespace scene_detail

enum class LoadSceneMode {
    Single,    // replaces every loaded scene but the persistent one
    Additive,  // joins the loaded scenes; the active scene stays
};

class SceneLoadOperation {
public:
    SceneLoadOperation(const SceneLoadOperation&) = delete;  // the manager drives this one
    ~SceneLoadOperation();

    [[nodiscard]] float progress() const { return _progress; }
    [[nodiscard]] bool isDone() const { return _done; }
    [[nodiscard]] bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    [[nodiscard]] bool succeeded() const { return _done && _error.empty(); }
    // The load error (file, JSON location, what is wrong); empty unless it failed.
    [[nodiscard]] const std::string& error() const { return _error; }
    [[nodiscard]] const std::string& sceneName() const { return _sceneName; }
    [[nodiscard]] int buildIndex() const { return _buildIndex; }
    // The loaded scene, once succeeded.
    [[nodiscard]] const SceneInfo& scene() const { return _scene; }

    // Called once when the load is done (also when it failed); at once if it already is.
    void OnCompleted(std::function<void(const SceneLoadOperation&)> callback);

private:
    friend class SceneManager;
    SceneLoadOperation(std::string sceneName, int buildIndex, LoadSceneMode mode);

    void Finish(std::string error);

    std::string _sceneName;
    int _buildIndex;
    LoadSceneMode _mode;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    std::string _error;
    SceneInfo _scene;
    std::vector<std::function<void(const SceneLoadOperation&)>> _callbacks;

    // While loading.
    Scene* _building = nullptr;
    std::unique_ptr<scene_detail::NodeBuilder> _builder;
    int _totalNodes = 0;
};

}  // namespace engine
