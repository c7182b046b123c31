/*
 * Holds the end state of one scene load and hands it to the completion callbacks.
 */
#include "engine/scene/scene_load_operation.h"

#include "engine/scene/node_builder.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName, int buildIndex, LoadSceneMode mode)
    : _sceneName(std::move(sceneName)), _buildIndex(buildIndex), _mode(mode) {}

SceneLoadOperation::~SceneLoadOperation() = default;

void SceneLoadOperation::OnCompleted(std::function<void(const SceneLoadOperation&)> callback) {
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Finish(std::string error) {
    _builder.reset();
    _building = nullptr;
    _error = std::move(error);
    if (_error.empty()) _progress = 1;
    _done = true;
    // The list is moved out and _done is already set, so a callback that calls OnCompleted has its
    // new one run at once instead of growing the list being walked.
    for (auto& callback : std::exchange(_callbacks, {}))
        callback(*this);
}

}  // namespace engine
