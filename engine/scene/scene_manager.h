#pragma once
// Loads scenes (content/scenes/NAME.json) by name or build index, at once or in the background,
// and instantiates templates. One per world: world.System<SceneManager>().
//
// A scene file:
//   {"version": 1, "name": "House", "nodes": [node, ...]}
// ("version" and "name" optional; a name must match the file's). Nodes are described in
// node_builder.h; references in scene paths start at the scene's roots ("@Main Camera/Camera").
//
// Activation of a loaded scene, in order:
//   1. single mode only: the new scene becomes the active scene (onActiveSceneChanged with the
//      previous and the new one), then every other loaded scene but the persistent one is
//      unloaded (OnDisable, OnDestroy, onSceneUnloaded);
//   2. the scene is marked loaded: its components Awake and OnEnable, then onSceneLoaded;
//   3. after the world's first scene only: the start-up hooks (startup_hooks.h);
//   4. the operation's completion callbacks.
// Components Start in the frame's next start pass, after all of this. Nodes moved to the
// persistent scene with World::DontDestroyOnLoad survive single loads.
//
// Loading is strict: the first fault (bad JSON, unknown component, field, layer or template,
// wrong type, unresolved reference, template cycle) stops the load, removes what was built,
// logs one line and comes back as a failed result naming the file and the JSON location.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/world_system.h"
#include "engine/scene/scene_load_operation.h"
#include "engine/scene/template.h"

namespace engine {

class Node;
class World;

struct SceneLoadResult {
    bool succeeded = false;
    std::string error;  // file, JSON location and what is wrong, when it failed
    SceneInfo scene;
    explicit operator bool() const { return succeeded; }
};

class SceneManager final : public WorldSystem {
public:
    // How many nodes a background load builds per frame unless told otherwise.
    static constexpr int kDefaultNodesPerFrame = 64;

    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;  // owned by its world
    ~SceneManager() override;

    // Loads and activates a scene now.
    SceneLoadResult LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    SceneLoadResult LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene over the next frames (at the start of each); loads queue up and activate in
    // the order asked for, a held activation holding back the ones behind it.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] int nodesPerFrame() const { return _nodesPerFrame; }
    void SetNodesPerFrame(int nodes) { _nodesPerFrame = nodes > 0 ? nodes : 1; }

    [[nodiscard]] std::string activeSceneName() const;
    // The active scene's index in the build list; -1 when it has none.
    [[nodiscard]] int activeSceneBuildIndex() const;

    // Adds a hook to run after this world's first scene has loaded (startup_hooks.h). Hooks added
    // after that are refused with a warning.
    void AddStartupHook(std::function<void(World&)> hook);
    [[nodiscard]] bool hasLoadedFirstScene() const { return _startedUp; }

    // Instantiates a template (content/templates/NAME.json) as a child of parent, or as a root of
    // the active scene. With worldPositionStays the template root's position, rotation and scale
    // are kept in the world, else under the parent. Components wake once the whole instance is
    // built and its references resolved. Answers the root, or nullptr (logged) on failure.
    Node* Instantiate(std::string_view templateName, Node* parent = nullptr,
                      bool worldPositionStays = true);
    Node* Instantiate(const Template& tpl, Node* parent = nullptr, bool worldPositionStays = true);
    // The same, with the root placed at a world position and world Euler angles.
    Node* Instantiate(std::string_view templateName, Vec3 position, Vec3 eulerAngles,
                      Node* parent = nullptr);
    Node* Instantiate(const Template& tpl, Vec3 position, Vec3 eulerAngles, Node* parent = nullptr);

    void BeginFrame() override;

private:
    std::shared_ptr<SceneLoadOperation> CreateOperation(std::string name, int buildIndex,
                                                        LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> CreateOperation(int buildIndex, LoadSceneMode mode);
    // Each step answers false when the load failed (and was finished as failed).
    bool Begin(SceneLoadOperation& op);
    bool Advance(SceneLoadOperation& op, int budget, bool& built);
    void Activate(SceneLoadOperation& op);
    void Fail(SceneLoadOperation& op, const std::string& error);
    SceneLoadResult RunNow(SceneLoadOperation& op);
    // The named template, or an invalid one (logged).
    static Template LoadTemplate(std::string_view name);
    // Builds an instance (nullptr when it fails) with its components still asleep.
    Node* Build(const Template& tpl, Node* parent);

    World& _world;
    int _nodesPerFrame = kDefaultNodesPerFrame;
    std::vector<std::shared_ptr<SceneLoadOperation>> _queue;
    std::vector<std::function<void(World&)>> _startupHooks;
    bool _startedUp = false;
};

}  // namespace engine
