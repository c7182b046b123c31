#pragma once
// The world: every scene and node, the frame loop, time, frame tasks and the engine systems.
//
// One frame (Step), in order:
//   systems' BeginFrame (input), pending Starts,
//   fixed steps (FixedUpdate, systems' FixedStep, tasks waiting for a fixed step) while scaled
//   time owes one, pending Starts, Update, frame tasks, systems' AfterTasks (tweens), LateUpdate,
//   tasks waiting for the end of the frame, deferred destruction, systems' EndFrame.
// Drawing is the backend's, after Step returns.
//
// Not thread-safe: everything here runs on the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_task.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace engine {

class World {
public:
    World();
    World(const World&) = delete;  // owns everything in it
    World& operator=(const World&) = delete;
    ~World();

    // Advances one frame by this many real seconds.
    void Step(float realDeltaSeconds);
    [[nodiscard]] Time& time() { return _time; }
    [[nodiscard]] const Time& time() const { return _time; }
    [[nodiscard]] TaskScheduler& tasks() { return _tasks; }

    // Nodes. A node without a parent becomes a root of the active scene (or of `scene`).
    Node& CreateNode(std::string name, Node* parent = nullptr);
    Node& CreateNodeInScene(std::string name, Scene& scene);
    // Destroys at once, with OnDisable and OnDestroy; for unloading and tear-down, not for play.
    void DestroyImmediate(Node& node);

    // While at least one guard lives, components added to active nodes wait to Awake and
    // OnEnable until the last guard ends; loaders build whole trees and resolve references first.
    class ActivationBatch {
    public:
        explicit ActivationBatch(World& world);
        ActivationBatch(const ActivationBatch&) = delete;
        ~ActivationBatch();

    private:
        World& _world;
    };

    // Scenes.
    // A new, not yet loaded scene; nodes can be built into it before it is marked loaded.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Wakes the scene's nodes (Awake, OnEnable); raises sceneLoaded.
    void MarkLoaded(Scene& scene);
    // Destroys the scene's nodes at once and removes it. The persistent scene cannot be unloaded.
    void UnloadScene(Scene& scene);
    [[nodiscard]] Scene* activeScene() const { return _activeScene; }
    void SetActiveScene(Scene& scene);
    // The scene of nodes that survive scene changes.
    [[nodiscard]] Scene& persistentScene() const { return *_persistent; }
    // Moves the root of this node's hierarchy into the persistent scene.
    void DontDestroyOnLoad(Node& node);
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    [[nodiscard]] Scene* FindScene(std::string_view name) const;
    [[nodiscard]] Scene* FindScene(uint32_t handle) const;

    // Finding, over the loaded scenes (the persistent one included).
    // By name, or by "Root/child" path; active nodes only.
    [[nodiscard]] Node* FindNode(std::string_view nameOrPath) const;
    [[nodiscard]] Node* FindNodeWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<Node*> FindNodesWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindComponent(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const;
    // Calls fn(node) for every node of the loaded scenes, depth-first in scene order.
    template <class Fn>
    void ForEachNode(Fn&& fn) const;

    // Engine systems by type, made on first use.
    template <class T>
    T& System();
    template <class T>
    [[nodiscard]] T* FindSystem() const;

    // Application notifications, passed to every live component and then to the signals.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // The app quits: OnApplicationQuit on live components, then the quit signal.
    void NotifyQuit();
    // NotifyQuit ran, or the world is being torn down.
    [[nodiscard]] bool isQuitting() const { return _quitting; }

    Signal<bool> onApplicationPause;
    Signal<bool> onApplicationFocus;
    Signal<> onApplicationQuit;
    Signal<const SceneInfo&, const SceneInfo&> onActiveSceneChanged;  // previous, current
    Signal<const SceneInfo&> onSceneLoaded;
    Signal<const SceneInfo&> onSceneUnloaded;

    // The world most recently made and not yet gone, for the few static accessors that need one.
    [[nodiscard]] static World* Current();

private:
    friend class Node;
    friend class Component;

    void RequestActivation(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void DestroyNodeNow(Node& node);
    void DestroyComponentNow(Component& component);
    void CompactLive();
    void AttachRoot(Node& node, Scene& scene, int index = -1);
    void DetachRoot(Node& node);
    template <class Fn>
    void ForEachLive(Fn&& fn);

    Time _time;
    TaskScheduler _tasks{_time};
    double _fixedAccumulator = 0;

    std::vector<std::unique_ptr<Node>> _nodes;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _persistent = nullptr;
    Scene* _activeScene = nullptr;
    uint32_t _lastSceneHandle = 0;

    std::vector<Component*> _live;  // enabled components on active nodes, in enabling order
    bool _liveHasGaps = false;
    std::vector<Ref<Component>> _startQueue;
    int _activationBatches = 0;
    std::vector<Ref<Component>> _pendingActivation;
    std::vector<Ref<Node>> _destroyNodes;
    std::vector<Ref<Component>> _destroyComponents;

    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::unordered_map<std::type_index, WorldSystem*> _systemsByType;
    bool _quitting = false;
    World* _previousCurrent = nullptr;
};

template <class T>
T* World::FindComponent(bool includeInactive) const {
    T* found = nullptr;
    ForEachNode([&](Node& n) {
        if (found || (!includeInactive && !n.activeInHierarchy())) return;
        found = n.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    ForEachNode([&](Node& n) {
        if (!includeInactive && !n.activeInHierarchy()) return;
        for (T* t : n.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

template <class Fn>
void World::ForEachNode(Fn&& fn) const {
    for (const auto& scene : _scenes) {
        if (!scene->isLoaded()) continue;
        for (size_t i = 0; i < scene->roots().size(); ++i)
            scene->roots()[i]->ForEachInSubtree(fn);
    }
}

template <class T>
T& World::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    _systemsByType[typeid(T)] = made.get();
    _systems.push_back(std::move(made));
    return ref;
}

template <class T>
T* World::FindSystem() const {
    auto it = _systemsByType.find(typeid(T));
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
