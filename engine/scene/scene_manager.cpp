/*
 * Runs scene loads as a chain of steps and builds template instances into live scenes.
 * CreateOperation makes the operation, Begin reads the file and creates the scene, Advance builds
 * nodes, and Activate swaps scenes and wakes the new one. RunNow takes the steps in one call,
 * while BeginFrame spreads them over frames for the operations in _queue. Load errors caught on
 * the way go to Fail, which finishes the operation. Instances need no operation: Build makes their
 * nodes inside an activation batch held by Instantiate.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/json_file.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/project.h"
#include "engine/scene/scene_load_error.h"
#include "engine/scene/startup_hooks.h"

namespace engine {
namespace {

constexpr std::string_view kSceneFolder = "scenes";
// Building is 90% of a load's progress; activation is the rest.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

SceneManager::SceneManager(World& world) : _world(world) {}

SceneManager::~SceneManager() {
    // The world's scenes are gone already: drop the builds without touching them.
    for (const auto& op : _queue) {
        // Fail is not used here because it would unload the scene through the world. Whoever still
        // holds the operation sees it done and failed; its callbacks are dropped uncalled.
        op->_builder.reset();
        op->_building = nullptr;
        op->_callbacks.clear();
        op->_error = "the world ended before scene '" + op->_sceneName + "' loaded";
        op->_done = true;
    }
}

// ---- Loading ---------------------------------------------------------------------------------

SceneLoadResult SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const std::string sceneName(name);
    return RunNow(*CreateOperation(sceneName, Project::Get().BuildIndexOf(sceneName), mode));
}

SceneLoadResult SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return RunNow(*CreateOperation(buildIndex, mode));
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                                 LoadSceneMode mode) {
    const std::string sceneName(name);
    auto op = CreateOperation(sceneName, Project::Get().BuildIndexOf(sceneName), mode);
    // An operation refused by CreateOperation is already done and never enters the queue; the
    // caller can read its error at once.
    if (!op->isDone()) _queue.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
    auto op = CreateOperation(buildIndex, mode);
    if (!op->isDone()) _queue.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::CreateOperation(std::string name, int buildIndex,
                                                                  LoadSceneMode mode) {
    std::shared_ptr<SceneLoadOperation> op(
        new SceneLoadOperation(std::move(name), buildIndex, mode));
    if (!Content::IsSafeName(op->_sceneName)) Fail(*op, "bad scene name '" + op->_sceneName + "'");
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::CreateOperation(int buildIndex,
                                                                  LoadSceneMode mode) {
    const auto& list = Project::Get().buildList();
    // The range is checked while the index is still signed: with three scenes in the list, 3 and
    // -1 both fail instead of reaching the cast.
    if (buildIndex >= 0 && buildIndex < static_cast<int>(list.size()))
        return CreateOperation(list[static_cast<size_t>(buildIndex)], buildIndex, mode);
    std::shared_ptr<SceneLoadOperation> op(new SceneLoadOperation("", buildIndex, mode));
    Fail(*op, "no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                  std::to_string(list.size()) + ")");
    return op;
}

SceneLoadResult SceneManager::RunNow(SceneLoadOperation& op) {
    bool built = false;
    // The value of built is not looked at: the code relies on a budget of -1 to finish the build
    // in one Run.
    if (!op.isDone() && Begin(op) && Advance(op, -1, built)) Activate(op);
    return {op.succeeded(), op.error(), op.scene()};
}

bool SceneManager::Begin(SceneLoadOperation& op) {
    if (const std::string& projectError = Project::Get().error(); !projectError.empty()) {
        Fail(op, projectError);
        return false;
    }
    // Reading comes before CreateScene, so a file that cannot be read fails with no scene to take
    // down.
    std::shared_ptr<const scene_detail::JsonFile> file;
    try {
        file = scene_detail::ReadJsonFile(Content::FilePath(kSceneFolder, op._sceneName));
    } catch (const SceneLoadError& e) {
        Fail(op, e.what());
        return false;
    }
    op._totalNodes = scene_detail::NodeBuilder::CountNodes(*file);
    op._building = &_world.CreateScene(op._sceneName, op._buildIndex);
    op._builder = std::make_unique<scene_detail::NodeBuilder>(_world, *op._building);
    op._builder->StartScene(std::move(file));
    return true;
}

bool SceneManager::Advance(SceneLoadOperation& op, int budget, bool& built) {
    try {
        built = op._builder->Run(budget);
    } catch (const SceneLoadError& e) {
        Fail(op, e.what());
        return false;
    }
    // With 200 nodes counted and 50 built, share is 0.25 and progress 0.225. An unfinished build
    // stops at 0.99 of 0.9, which is 0.891, so 0.9 shows only once Run reports the build complete.
    // A total of zero counts as share 1, which also avoids dividing by zero.
    const float share =
        op._totalNodes > 0
            ? std::min(1.0f, static_cast<float>(op._builder->built()) / op._totalNodes)
            : 1.0f;
    op._progress = built ? kBuiltProgress : kBuiltProgress * std::min(share, 0.99f);
    return true;
}

void SceneManager::Fail(SceneLoadOperation& op, const std::string& error) {
    // Both checks are needed: an operation can fail before it has a builder or a scene. The
    // cleanup comes before Finish, which drops the builder and the scene pointer and runs the
    // callbacks.
    if (op._builder) op._builder->DestroyBuilt();
    if (op._building) _world.UnloadScene(*op._building);
    Log::Error("cannot load scene '" + op._sceneName + "': " + error);
    op.Finish(error);
}

void SceneManager::Activate(SceneLoadOperation& op) {
    Scene& scene = *op._building;
    op._builder.reset();
    if (op._mode == LoadSceneMode::Single) {
        _world.SetActiveScene(scene);
        std::vector<uint32_t> replaced;
        // Scenes that queued loads are still building have not been through MarkLoaded, so the
        // isLoaded() test leaves them alone.
        for (const auto& s : _world.scenes())
            if (s.get() != &scene && s.get() != &_world.persistentScene() && s->isLoaded())
                replaced.push_back(s->handle());
        // By handle: an unloading scene's OnDestroy may unload others.
        for (uint32_t handle : replaced)
            if (Scene* s = _world.FindScene(handle)) _world.UnloadScene(*s);
    }
    _world.MarkLoaded(scene);
    op._scene = scene.info();
    if (!_startedUp) {
        // Set before the hooks run, so a hook that loads another scene does not start them again.
        _startedUp = true;
        for (const auto& hook : StartupHooks::registered())
            hook(_world);
        for (const auto& hook : std::exchange(_startupHooks, {}))
            hook(_world);
    }
    op.Finish("");
}

void SceneManager::BeginFrame() {
    int budget = _nodesPerFrame;
    while (!_queue.empty() && budget > 0) {
        // A copy of the pointer, which keeps the operation alive after it leaves the queue.
        std::shared_ptr<SceneLoadOperation> op = _queue.front();
        bool built = false;
        const int before = op->_builder ? op->_builder->built() : 0;
        if ((!op->_builder && !Begin(*op)) || !Advance(*op, budget, built)) {
            std::erase(_queue, op);
            continue;
        }
        // One budget covers the whole queue: if 64 nodes are allowed and the first load needs 20
        // to finish, the next one gets 44.
        budget -= op->_builder->built() - before;
        // A held load stays at the front with its builder, so the next frame skips Begin and comes
        // back to this test.
        if (!built || !op->_allowActivation) break;
        // Taken off first, because activation runs hooks, component code and callbacks that may
        // queue more loads.
        std::erase(_queue, op);
        Activate(*op);
    }
}

// ---- Scene facts and hooks -----------------------------------------------------------------

std::string SceneManager::activeSceneName() const {
    return _world.activeScene() ? _world.activeScene()->name() : std::string();
}

int SceneManager::activeSceneBuildIndex() const {
    return _world.activeScene() ? _world.activeScene()->buildIndex() : -1;
}

void SceneManager::AddStartupHook(std::function<void(World&)> hook) {
    if (_startedUp) {
        Log::Warning("a start-up hook added after the first scene loaded never runs");
        return;
    }
    _startupHooks.push_back(std::move(hook));
}

// ---- Templates -----------------------------------------------------------------------------

Template SceneManager::LoadTemplate(std::string_view name) {
    try {
        return Template::Load(name);
    } catch (const SceneLoadError& e) {
        Log::Error("cannot instantiate '" + std::string(name) + "': " + e.what());
        return {};
    }
}

Node* SceneManager::Build(const Template& tpl, Node* parent) {
    if (!tpl.valid()) {
        Log::Error("cannot instantiate an empty template");
        return nullptr;
    }
    if (parent && parent->isDestroying()) {
        Log::Error("cannot instantiate '" + tpl.name() + "' below a node being destroyed");
        return nullptr;
    }
    // The parent only selects the scene here; the callers attach the root afterwards, inside the
    // batch that keeps its components asleep.
    Scene& target = parent ? *parent->scene() : *_world.activeScene();
    scene_detail::NodeBuilder builder(_world, target);
    try {
        builder.StartInstance(tpl);
        builder.Run(-1);
    } catch (const SceneLoadError& e) {
        builder.DestroyBuilt();
        Log::Error("cannot instantiate '" + tpl.name() + "': " + e.what());
        return nullptr;
    }
    return builder.instanceRoot();
}

Node* SceneManager::Instantiate(std::string_view templateName, Node* parent,
                                bool worldPositionStays) {
    const Template tpl = LoadTemplate(templateName);
    return tpl.valid() ? Instantiate(tpl, parent, worldPositionStays) : nullptr;
}

Node* SceneManager::Instantiate(const Template& tpl, Node* parent, bool worldPositionStays) {
    // Components wake when the batch ends: after the build, the references and the reparenting.
    World::ActivationBatch batch(_world);
    Node* root = Build(tpl, parent);
    if (root && parent) root->SetParent(parent, worldPositionStays);
    return root;
}

Node* SceneManager::Instantiate(std::string_view templateName, Vec3 position, Vec3 eulerAngles,
                                Node* parent) {
    const Template tpl = LoadTemplate(templateName);
    return tpl.valid() ? Instantiate(tpl, position, eulerAngles, parent) : nullptr;
}

Node* SceneManager::Instantiate(const Template& tpl, Vec3 position, Vec3 eulerAngles,
                                Node* parent) {
    World::ActivationBatch batch(_world);
    Node* root = Build(tpl, parent);
    if (!root) return nullptr;
    // Attached before it is placed, since the position is meant for the world. Placed first at (1,
    // 0, 0) and then attached with false to an unrotated, unscaled parent at (10, 0, 0), the root
    // would end up at (11, 0, 0).
    if (parent) root->SetParent(parent, false);
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles(eulerAngles);
    return root;
}

}  // namespace engine
