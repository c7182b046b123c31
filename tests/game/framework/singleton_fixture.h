#pragma once
// Single-instance components, a bus listener and a world reading the scenes of
// tests/game/framework/singleton_data, for the framework core's tests.
//
// Scenes: "First" (a kept probe under "Managers", a scene probe, a ping listener), "Second" (its
// own kept and scene probes), "Empty", and the costume backgrounds "Dressing" and
// "DressingRequested" (whose first component asks for costume choice on its first frame).

#include <filesystem>

#include "engine/scene/scene_manager.h"
#include "game/framework/mono_singleton.h"
#include "tests/support/world_fixture.h"

namespace game::fixtures {

// Survives scene changes.
class KeptProbe : public MonoSingleton<KeptProbe> {
public:
    int value = 0;
};

// Ends with its scene.
class SceneProbe : public MonoSingleton<SceneProbe> {
public:
    int value = 0;

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }
};

// A test record.
struct Ping {
    int n = 0;
};

// Receives Ping while it exists, as game receivers do; counts every call of every listener.
class PingListener : public engine::Component {
public:
    static inline int s_calls = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPing(const Ping&) { ++s_calls; }
};

// A world whose content is tests/game/framework/singleton_data.
class SingletonSceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
    engine::SceneManager& scenes() { return world.System<engine::SceneManager>(); }
    // Loads a scene in single mode: ASSERT_TRUE(Load("First")).
    ::testing::AssertionResult Load(const char* scene);

private:
    std::filesystem::path _previousRoot;
};

}  // namespace game::fixtures
