#pragma once
// A world reading the scenes of tests/game/framework/boot_data (build list: BootSplash, BootNext)
// that puts the app's frame pacing back as it was, for the boot tests.
//
// Scenes: "BootSplash" (a splash waiting 2 s, GameSingleton, GameVariables), "BootNext" (its own
// GameSingleton and GameVariables, and a "Marker" node), "BootSplashDefault" (a splash with no
// wait set), "BootSplashNegative" (a splash with a negative wait) and "BootFactories" (the three
// template registries filled with the templates of boot_data/templates/boot).

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/scene_manager.h"
#include "tests/support/temp_data_directory.h"
#include "tests/support/world_fixture.h"

namespace game::fixtures {

class BootSceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
    engine::SceneManager& scenes() { return world.System<engine::SceneManager>(); }
    // Loads a scene now; a failure carries the load error.
    ::testing::AssertionResult Load(const char* scene,
                                    engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

private:
    testing_support::TempDataDirectory _data;  // stored settings start from their defaults
    std::filesystem::path _previousRoot;
    int _targetFrameRate = 0;
    int _vSyncCount = 0;
};

}  // namespace game::fixtures
