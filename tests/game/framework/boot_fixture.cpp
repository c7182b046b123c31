/*
 * Points the content root at the boot scenes for a test, then restores it together with the frame
 * rate and vsync count. These settings are engine-wide, so SetUp records them before any scene
 * loads. Load turns a scene load result into a gtest result.
 */
#include "tests/game/framework/boot_fixture.h"

#include "engine/core/application.h"
#include "engine/scene/content.h"

namespace game::fixtures {

void BootSceneTest::SetUp() {
    _previousRoot = engine::Content::root();
    _targetFrameRate = engine::Application::targetFrameRate();
    _vSyncCount = engine::Application::vSyncCount();
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "boot_data");
}

void BootSceneTest::TearDown() {
    engine::Content::SetRoot(_previousRoot);
    engine::Application::SetTargetFrameRate(_targetFrameRate);
    engine::Application::SetVSyncCount(_vSyncCount);
}

::testing::AssertionResult BootSceneTest::Load(const char* scene, engine::LoadSceneMode mode) {
    const engine::SceneLoadResult result = scenes().LoadScene(scene, mode);
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error;
}

}  // namespace game::fixtures
