/*
 * Points the engine's content root at the test scenes for one test and puts the earlier root back
 * afterwards. It also registers the components so that scene data can create them and fill their
 * value fields. The listener is on the bus only from Awake to OnDestroy.
 */
#include "tests/game/framework/singleton_fixture.h"

#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"
#include "game/framework/static_bus.h"

namespace game::fixtures {

void PingListener::Awake() {
    StaticBus<Ping>::Subscribe<&PingListener::OnPing>(*this);
}

void PingListener::OnDestroy() {
    StaticBus<Ping>::Unsubscribe<&PingListener::OnPing>(*this);
}

void SingletonSceneTest::SetUp() {
    // Saved before it is overwritten; the root is static, so it would otherwise carry over into
    // later tests.
    _previousRoot = engine::Content::root();
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "singleton_data");
    // The counter is static too, so calls heard in an earlier test must be cleared.
    PingListener::s_calls = 0;
}

void SingletonSceneTest::TearDown() {
    engine::Content::SetRoot(_previousRoot);
}

::testing::AssertionResult SingletonSceneTest::Load(const char* scene) {
    const engine::SceneLoadResult result = scenes().LoadScene(scene);
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error;
}

REGISTER_COMPONENT(KeptProbe,
                   [](KeptProbe& self, const engine::FieldReader& in) { in("value", self.value); });
REGISTER_COMPONENT(SceneProbe, [](SceneProbe& self, const engine::FieldReader& in) {
    in("value", self.value);
});
REGISTER_COMPONENT(PingListener);

}  // namespace game::fixtures
