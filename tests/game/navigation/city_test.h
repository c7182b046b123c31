#pragma once
// A world that started in the city fixture's splash (tests/game/navigation/city_data: the build
// list Splash, City, House, Bedroom, ClothesShop, BaberShop (no file), Classroom, Hotdog,
// IceCreamShop, TechRoom, Market, PlayRoom (a file that does not load) and Dress; the same
// transition as the navigation fixture), so start-up has prepared the scene loader, and then
// opened the first scene a test names. Stepped at 60 frames per second.
//
// The city's camera (half height 5, at x 0) shows the house's lower half at pixel (208, 440), the
// mall's at (640, 440) and the barber's at (1072, 440); the play room stands at x 12, out of
// sight. The city's back button lies over the house's upper half (208, 260), its add-character
// button over the mall's (640, 260); the title's Play is at (640, 560). The house room's door shows
// at pixel (640, 440), its back button at (96, 96).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/persistence/v_data_block.h"
#include "tests/support/temp_data_directory.h"

namespace game::fixtures {

class CityTest : public ::testing::Test {
public:
    static constexpr engine::Vec2 kHouse{208, 440};
    static constexpr engine::Vec2 kMall{640, 440};
    static constexpr engine::Vec2 kBarber{1072, 440};
    static constexpr engine::Vec2 kBackButton{208, 260};
    static constexpr engine::Vec2 kAddButton{640, 260};
    static constexpr engine::Vec2 kPlay{640, 560};
    static constexpr engine::Vec2 kRoomDoor{640, 440};
    static constexpr engine::Vec2 kRoomBack{96, 96};

protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CityTest() { internal::LoadedBlocks::ForgetAll(); }
    ~CityTest() override {
        engine::Content::SetRoot(_previousRoot);
        internal::LoadedBlocks::ForgetAll();
    }

    // Starts in the splash, then opens this scene.
    void Open(const std::string& scene) {
        _previousRoot = engine::Content::root();
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "city_data");
        ASSERT_TRUE(scenes().LoadScene("Splash"));
        Frames(1);
        const engine::SceneLoadResult opened = scenes().LoadScene(scene);
        ASSERT_TRUE(opened) << opened.error;
        world.onActiveSceneChanged.Add(
            [this](const engine::SceneInfo&, const engine::SceneInfo& now) {
                sceneChanges.push_back(now.name);
            });
        Frames(1);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Long enough for a zoom, a scene load and the cover's fades to end.
    void Settle() { Seconds(2.5f); }

    // A finger down for one frame and up the next.
    void Tap(engine::Vec2 at, engine::FingerId finger = 0) {
        input().PushPointerDown(finger, at);
        Frames(1);
        input().PushPointerUp(finger, at);
        Frames(1);
    }

    [[nodiscard]] engine::InputSystem& input() { return world.System<engine::InputSystem>(); }
    [[nodiscard]] engine::SceneManager& scenes() { return world.System<engine::SceneManager>(); }
    [[nodiscard]] std::string activeScene() const { return world.activeScene()->name(); }
    template <class T>
    [[nodiscard]] T& Find() const {
        T* found = world.FindComponent<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    [[nodiscard]] engine::Node& Node(const std::string& path) const {
        engine::Node* found = world.FindNode(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    testing_support::TempDataDirectory dir;
    engine::World world;  // after dir: nothing of it outlives the data directory
    // The active scene's name after each change of it, once the first scene is open.
    std::vector<std::string> sceneChanges;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace game::fixtures
