/*
 * Runs the frame and manages the lives of scenes, nodes and components. Activating a component
 * puts it in _live, which the frame passes walk, and in _startQueue, which RunStarts drains before
 * updates. Deactivating it only nulls its slot, so a pass under way keeps its indexes, and
 * CompactLive closes the gaps late in Step. Queued destruction also waits until then, while
 * unloading and tear-down destroy at once. Callbacks can change these lists in the middle of a
 * pass, so many loops go by index or swap a queue out first.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {
namespace {
World* s_current = nullptr;
}

World* World::Current() {
    return s_current;
}

World::World() {
    // Worlds can nest: the destructor makes this one current again if the new world still is.
    _previousCurrent = s_current;
    s_current = this;
    // Made first, so the destructor, which works from the back of _scenes, tears it down last.
    _persistent = &CreateScene("DontDestroyOnLoad", -1);
    _persistent->_loaded = true;
    // Until a scene is loaded, new nodes go into an empty, loaded scene.
    Scene& untitled = CreateScene("", -1);
    untitled._loaded = true;
    _activeScene = &untitled;
}

World::~World() {
    // A world torn down is quitting: OnDestroy code sees it and makes nothing new.
    _quitting = true;
    // Tear down scenes last-made first: OnDisable and OnDestroy still run for what is left.
    while (!_scenes.empty()) {
        Scene& s = *_scenes.back();
        for (auto& sys : _systems)
            sys->SceneUnloading(s);
        while (!s._roots.empty())
            DestroyNodeNow(*s._roots.back());
        _scenes.pop_back();
    }
    // Systems outlive the scenes because they are told of each unloading above. The map holds
    // plain pointers into _systems, so it is emptied first.
    _systemsByType.clear();
    _systems.clear();
    if (s_current == this) s_current = _previousCurrent;
}

// ---- Frame loop ----------------------------------------------------------------------------

void World::Step(float realDeltaSeconds) {
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    _time.unscaledDeltaTime = realDeltaSeconds;
    // The cap applies before the scale: a 2 s stall at scale 0.5 with the default cap gives 1/3 *
    // 0.5, about 0.167 s, while the unscaled delta stays 2.
    _time.deltaTime = std::min(realDeltaSeconds, _time.maximumDeltaTime) * _time.timeScale;
    _time.unscaledTime += realDeltaSeconds;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    // By index, since a callback may make another system through System<T>() and grow the list;
    // the new one then joins this loop.
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->BeginFrame();
    RunStarts();
    RunFixedSteps();
    // Components enabled during the fixed steps get their Start here, before their first Update.
    RunStarts();

    ForEachLive([](Component& c) { c.Update(); });
    _tasks.Tick();
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->AfterTasks();
    ForEachLive([](Component& c) { c.LateUpdate(); });
    _tasks.AtEndOfFrame();

    // Destruction comes before compaction, so the slots it empties in _live are closed in the same
    // frame. Both stay outside the passes above, which rely on stable indexes.
    ProcessDestroyQueue();
    CompactLive();
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->EndFrame();
}

void World::RunFixedSteps() {
    // Time left over carries to the next frame: with a 0.02 s step, a 0.05 s frame runs two steps
    // and keeps 0.01 s.
    _fixedAccumulator += _time.deltaTime;
    const float step = _time.fixedDeltaTime;
    // A step of zero would never use up the accumulator, and the loop below would not end.
    if (step <= 0) return;
    const float frameDelta = _time.deltaTime;
    // A small epsilon keeps 0.02 s steps from slipping a frame through rounding.
    while (_fixedAccumulator + 1e-7 >= step) {
        _fixedAccumulator -= step;
        _time.inFixedStep = true;
        _time.deltaTime = step;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < _systems.size(); ++i)
            _systems[i]->FixedStep();
        _tasks.AfterFixedStep();
        _time.inFixedStep = false;
        // Update and the frame tasks must see the frame's own delta again, not the fixed step.
        _time.deltaTime = frameDelta;
    }
}

template <class Fn>
void World::ForEachLive(Fn&& fn) {
    // Components enabled during the pass are not started yet and wait for the next frame.
    const size_t count = _live.size();
    // Each slot is read afresh by index: a callback may push to _live and move its storage, or
    // disable a component further on, whose slot is then null and skipped.
    for (size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (c && c->_started) fn(*c);
    }
}

void World::RunStarts() {
    // Starts may enable further components; those start in this same pass.
    while (!_startQueue.empty()) {
        std::vector<Ref<Component>> queue;
        // Swapped out because Start may add to _startQueue while this batch is being walked; the
        // outer loop picks up the additions.
        queue.swap(_startQueue);
        for (const Ref<Component>& ref : queue) {
            Component* c = ref.get();
            // A component disabled while waiting is dropped here, and Activate queues it again
            // later because _started is still false. Disabling and enabling it before this pass
            // leaves two entries; the _started check ignores the second.
            if (!c || c->_started || !c->_live) continue;
            c->_started = true;
            c->Start();
        }
    }
}

void World::CompactLive() {
    if (!_liveHasGaps) return;
    std::erase(_live, nullptr);
    // Deactivate nulls whatever slot _liveIndex names, so the indexes must match again: {A, null,
    // B} becomes {A, B} and B's index goes from 2 to 1.
    for (size_t i = 0; i < _live.size(); ++i)
        _live[i]->_liveIndex = static_cast<int>(i);
    _liveHasGaps = false;
}

// ---- Component activation -----------------------------------------------------------------

void World::RequestActivation(Component& c) {
    if (_activationBatches > 0) {
        // Held as a Ref, so a component destroyed before the batch ends is skipped.
        _pendingActivation.emplace_back(&c);
        return;
    }
    Activate(c);
}

void World::Activate(Component& c) {
    if (c._destroying || !c._node->activeInHierarchy()) return;
    // Awake runs once, on the first activation under an active node, even when the component
    // itself is disabled.
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed the component, switched off its node, or already
    // activated it through a nested call, so everything is checked again.
    if (!c._enabled || c._live || c._destroying || !c._node->activeInHierarchy()) return;
    c._live = true;
    c._liveIndex = static_cast<int>(_live.size());
    _live.push_back(&c);
    // The component is registered before this call, so an OnEnable that disables it again finds a
    // slot to clear. The start entry added below is then dropped in RunStarts.
    c.OnEnable();
    if (!c._started) _startQueue.emplace_back(&c);
}

void World::Deactivate(Component& c) {
    // OnDisable is paired with an earlier activation: a component that is not live gets none, and
    // since the state is cleared before the callback, a repeated call does nothing.
    if (!c._live) return;
    c._live = false;
    _live[static_cast<size_t>(c._liveIndex)] = nullptr;
    c._liveIndex = -1;
    _liveHasGaps = true;
    c.OnDisable();
}

World::ActivationBatch::ActivationBatch(World& world) : _world(world) {
    ++_world._activationBatches;
}

World::ActivationBatch::~ActivationBatch() {
    // Only the outermost guard wakes the waiting components.
    if (--_world._activationBatches > 0) return;
    // Components added while waking up others join this same pass.
    for (size_t i = 0; i < _world._pendingActivation.size(); ++i)
        if (Component* c = _world._pendingActivation[i].get()) _world.Activate(*c);
    _world._pendingActivation.clear();
}

// ---- Nodes --------------------------------------------------------------------------------

Node& World::CreateNode(std::string name, Node* parent) {
    if (parent) {
        Node& n = CreateNodeInScene(std::move(name), *parent->scene());
        n.SetParent(parent, false);
        return n;
    }
    return CreateNodeInScene(std::move(name), *_activeScene);
}

Node& World::CreateNodeInScene(std::string name, Scene& scene) {
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& n = *owned;
    // Remembers the node's place in _nodes, so DestroyNodeNow can remove it without a search.
    n._worldSlot = _nodes.size();
    _nodes.push_back(std::move(owned));
    AttachRoot(n, scene);
    n.UpdateActiveInHierarchy();
    return n;
}

// Appends when the index is negative or past the end. A node that is already a root must leave its
// old list first, or it would be listed twice.
void World::AttachRoot(Node& node, Scene& scene, int index) {
    node._parent = nullptr;
    if (node._scene != &scene) node.SetSceneRecursive(&scene);
    if (index < 0 || index > static_cast<int>(scene._roots.size()))
        scene._roots.push_back(&node);
    else
        scene._roots.insert(scene._roots.begin() + index, &node);
}

void World::DetachRoot(Node& node) {
    if (!node._scene) return;
    auto& roots = node._scene->_roots;
    auto it = std::find(roots.begin(), roots.end(), &node);
    if (it != roots.end()) roots.erase(it);
}

void World::QueueDestroy(Node& node) {
    if (node._destroying) return;
    // Only the top node is queued, as its subtree goes with it. Marking the whole subtree makes
    // later requests for its nodes and components do nothing, and keeps those components from
    // being activated.
    _destroyNodes.emplace_back(&node);
    node.ForEachInSubtree([](Node& n) {
        n._destroying = true;
        for (auto& c : n._components)
            c->_destroying = true;
    });
}

void World::QueueDestroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _destroyComponents.emplace_back(&component);
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!_destroyNodes.empty() || !_destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        // Requests made by OnDestroy land in the emptied member lists and are handled in the next
        // round. Refs let entries that have died in the meantime be passed over.
        components.swap(_destroyComponents);
        for (const Ref<Component>& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        std::vector<Ref<Node>> nodes;
        nodes.swap(_destroyNodes);
        for (const Ref<Node>& ref : nodes)
            if (Node* n = ref.get()) DestroyNodeNow(*n);
    }
}

void World::DestroyComponentNow(Component& c) {
    c._destroying = true;
    Deactivate(c);
    _tasks.StopAllOwnedBy(c);
    // OnDestroy is owed only to a component that has awoken, and _destroyed limits it to one call.
    if (c._awoken && !c._destroyed) {
        c._destroyed = true;
        c.OnDestroy();
    }
    auto& list = c._node->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // Erasing the entry ends the component's life, so c must not be used afterwards.
    if (it != list.end()) list.erase(it);
}

void World::DestroyImmediate(Node& node) {
    DestroyNodeNow(node);
}

void World::DestroyNodeNow(Node& node) {
    // First every OnDisable of the subtree, then every OnDestroy, then the nodes go.
    node.ForEachInSubtree([this](Node& n) {
        n._destroying = true;
        for (size_t i = 0; i < n._components.size(); ++i) {
            Component& c = *n._components[i];
            c._destroying = true;
            Deactivate(c);
            _tasks.StopAllOwnedBy(c);
        }
    });
    // A separate pass, so each OnDestroy can still reach the rest of the subtree, already disabled
    // but not yet freed.
    node.ForEachInSubtree([](Node& n) {
        for (size_t i = 0; i < n._components.size(); ++i) {
            Component& c = *n._components[i];
            if (c._awoken && !c._destroyed) {
                c._destroyed = true;
                c.OnDestroy();
            }
        }
    });
    // The subtree leaves its parent or root list before it is freed, so no list outside it keeps a
    // dangling pointer. The loops that empty a scene's roots depend on this to end.
    node.DetachFromParent();
    std::vector<Node*> doomed;
    node.ForEachInSubtree([&](Node& n) { doomed.push_back(&n); });
    // Children before parents, so a component's destructor never sees a half-gone parent.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        Node* n = *it;
        n->_components.clear();
        n->_children.clear();
        const size_t slot = n->_worldSlot;
        // The last node fills the freed slot: removing slot 1 of 4 moves slot 3 there and rewrites
        // its _worldSlot. With a stale slot number, destroying that node later would take out the
        // wrong one.
        std::unique_ptr<Node> owned = std::move(_nodes[slot]);
        if (slot + 1 != _nodes.size()) {
            _nodes[slot] = std::move(_nodes.back());
            _nodes[slot]->_worldSlot = slot;
        }
        _nodes.pop_back();
    }
}

// ---- Scenes -------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
    // The handle counter is raised before use, so the first scene gets 1 and 0 stays free to mean
    // no scene.
    _scenes.push_back(
        std::unique_ptr<Scene>(new Scene(*this, std::move(name), buildIndex, ++_lastSceneHandle)));
    return *_scenes.back();
}

void World::MarkLoaded(Scene& scene) {
    if (scene._loaded) return;
    scene._loaded = true;
    {
        // The inner scope ends before the signal is raised, so handlers find the components awake,
        // unless an outer batch is still open.
        ActivationBatch batch(*this);
        for (size_t i = 0; i < scene._roots.size(); ++i)
            scene._roots[i]->UpdateActiveInHierarchy();
    }
    onSceneLoaded.Raise(scene.info());
}

void World::UnloadScene(Scene& scene) {
    if (&scene == _persistent) return;
    // Copied now, because the scene is already freed when the signals below are raised.
    const SceneInfo info = scene.info();
    const bool wasLoaded = scene._loaded;  // a scene dropped half-built was never loaded
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->SceneUnloading(scene);
    while (!scene._roots.empty())
        DestroyNodeNow(*scene._roots.back());
    const bool wasActive = _activeScene == &scene;
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    if (wasActive) {
        _activeScene = nullptr;
        // There is no break, so the last match wins: the most recently made scene that is loaded
        // becomes active.
        for (auto& s : _scenes)
            if (s.get() != _persistent && s->_loaded) _activeScene = s.get();
        // CreateNode dereferences _activeScene, so an empty scene takes over when no other is
        // loaded.
        if (!_activeScene) {
            Scene& untitled = CreateScene("", -1);
            untitled._loaded = true;
            _activeScene = &untitled;
        }
        onActiveSceneChanged.Raise(info, _activeScene->info());
    }
    if (wasLoaded) onSceneUnloaded.Raise(info);
}

void World::SetActiveScene(Scene& scene) {
    if (_activeScene == &scene || &scene == _persistent) return;
    const SceneInfo previous = _activeScene ? _activeScene->info() : SceneInfo{};
    _activeScene = &scene;
    onActiveSceneChanged.Raise(previous, scene.info());
}

void World::DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    if (root->_scene == _persistent) return;
    // Detaching comes first: DetachRoot searches the list of the node's current scene, which
    // AttachRoot then changes.
    DetachRoot(*root);
    AttachRoot(*root, *_persistent);
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->_name == name && s.get() != _persistent) return s.get();
    return nullptr;
}

Scene* World::FindScene(uint32_t handle) const {
    // Unlike the lookup by name, this one can also return the persistent scene.
    for (const auto& s : _scenes)
        if (s->_handle == handle) return s.get();
    return nullptr;
}

// ---- Finding ------------------------------------------------------------------------------

Node* World::FindNode(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "/Root/child" and "Root/child" mean the same. A slash was found, so the view has a first
        // character to test.
        const std::string path(nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath);
        for (const auto& s : _scenes)
            if (s->_loaded)
                if (Node* n = s->FindRoot(path); n && n->activeInHierarchy()) return n;
        return nullptr;
    }
    Node* found = nullptr;
    // The walk cannot stop early, so the check on found keeps the first match.
    ForEachNode([&](Node& n) {
        if (!found && n.activeInHierarchy() && n.name() == nameOrPath) found = &n;
    });
    return found;
}

Node* World::FindNodeWithTag(std::string_view tag) const {
    Node* found = nullptr;
    ForEachNode([&](Node& n) {
        if (!found && n.activeInHierarchy() && n.tag() == tag) found = &n;
    });
    return found;
}

std::vector<Node*> World::FindNodesWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    ForEachNode([&](Node& n) {
        if (n.activeInHierarchy() && n.tag() == tag) out.push_back(&n);
    });
    return out;
}

// ---- Application notifications ------------------------------------------------------------

void World::NotifyPause(bool paused) {
    // ForEachLive passes over components whose Start has not run yet, so they miss this notice.
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
    onApplicationPause.Raise(paused);
}

void World::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
    onApplicationFocus.Raise(focused);
}

void World::NotifyQuit() {
    if (_quitting) return;
    _quitting = true;
    // Walks _live directly, so components that have not started are told as well. The count is
    // fixed first, which leaves out components enabled by these callbacks.
    const size_t count = _live.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _live[i]) c->OnApplicationQuit();
    onApplicationQuit.Raise();
}

}  // namespace engine
