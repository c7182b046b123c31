#pragma once
// A world that started in the fixture folder's first scene (tests/game/navigation/data: the build
// list Splash, Meadow, Garden and Lost, whose file is missing, and a scene Sketch outside it; a
// transition object whose FadeIn clip lasts 1 s and FadeOut clip 0.5 s, both linear; fades of 0.2 s
// with 0.1 s of full cover), so start-up has prepared the scene loader. Stepped at 60 frames per
// second of real time. Splash holds a load button for build index 1 and a reload button.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_player.h"
#include "game/navigation/scene_loader.h"
#include "game/navigation/scene_loader_helper.h"
#include "game/persistence/v_data_block.h"
#include "tests/support/temp_data_directory.h"

namespace game::fixtures {

class NavigationTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    NavigationTest() { internal::LoadedBlocks::ForgetAll(); }
    ~NavigationTest() override {
        engine::Content::SetRoot(_previousRoot);
        internal::LoadedBlocks::ForgetAll();
    }

    void SetUp() override {
        _previousRoot = engine::Content::root();
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
        const engine::SceneLoadResult loaded = scenes().LoadScene("Splash");
        ASSERT_TRUE(loaded) << loaded.error;
        world.onActiveSceneChanged.Add(
            [this](const engine::SceneInfo&, const engine::SceneInfo& now) {
                sceneChanges.push_back(now.name);
            });
        Frames(1);
        ASSERT_NE(SceneLoaderHelper::instance(), nullptr) << "start-up prepares the loader";
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    [[nodiscard]] engine::SceneManager& scenes() { return world.System<engine::SceneManager>(); }
    [[nodiscard]] std::string activeScene() const { return world.activeScene()->name(); }
    [[nodiscard]] static SceneLoader& loader() { return *SceneLoaderHelper::instance(); }
    [[nodiscard]] static float coverAlpha() {
        return loader().animator()->node().GetComponent<engine::CanvasGroup>()->alpha();
    }
    // The loader is at rest: idle, its node and so its cover inactive, not drawn.
    static void ExpectIdle() {
        EXPECT_EQ(loader().state(), SceneLoader::State::Idle);
        EXPECT_FALSE(loader().node().activeSelf());
    }
    // Long enough for any transition to end.
    void Settle() { Seconds(1.5f); }

    testing_support::TempDataDirectory dir;
    engine::World world;  // after dir: nothing of it outlives the data directory
    // The active scene's name after each change of it.
    std::vector<std::string> sceneChanges;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace game::fixtures
