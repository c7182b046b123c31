// GameSingleton: the frame rate it asks for, the version it captures, the screenshot key, and a
// later scene's copy removing itself.
#include "game/framework/game_singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/screenshots.h"
#include "engine/core/application.h"
#include "engine/input/input_system.h"
#include "game/framework/game_variables.h"
#include "tests/game/framework/boot_fixture.h"
#include "tests/support/temp_data_directory.h"

namespace game {
namespace {

using engine::Application;

// Pending screenshot requests are read through a static call, so they can outlive the world that
// queued them. Both SetUp and TearDown drain them, which keeps one test's leftovers out of another
// test's PendingNames().
class GameSingletonTest : public fixtures::BootSceneTest {
protected:
    void SetUp() override {
        BootSceneTest::SetUp();
        (void)engine::Screenshots::TakePending();
    }
    void TearDown() override {
        (void)engine::Screenshots::TakePending();
        BootSceneTest::TearDown();
    }
    // Holds Space down for a few frames, then lets it go.
    void PressSpace() {
        // The key stays down for three frames, yet the tests expect one screenshot per call, so
        // holding it must not repeat the request. The frame after the release lets the key-up be
        // seen before a following press; without it, two presses could run together.
        auto& input = world.System<engine::InputSystem>();
        input.PushKeyDown(engine::Key::Space);
        Frames(3);
        input.PushKeyUp(engine::Key::Space);
        Frames();
    }
    // Reading empties the queue, so a second call returns just what was requested since the first.
    // The directory is checked here because the returned names no longer carry it.
    std::vector<std::string> PendingNames() {
        std::vector<std::string> names;
        for (const auto& path : engine::Screenshots::TakePending()) {
            EXPECT_EQ(path.parent_path(), data.path());
            names.push_back(path.filename().string());
        }
        return names;
    }

    testing_support::TempDataDirectory data;
};

TEST_F(GameSingletonTest, AsksForSixtyFramesWhenItRegisters) {
    // Sets a value other than the expected one first, so a rate left by an earlier test cannot
    // make the check pass.
    Application::SetTargetFrameRate(-1);
    ASSERT_TRUE(Load("BootSplash"));
    EXPECT_EQ(Application::targetFrameRate(), GameSingleton::kTargetFrameRate);
}

TEST_F(GameSingletonTest, CapturesTheVersionOnItsFirstFrame) {
    ASSERT_TRUE(Load("BootSplash"));
    // Loading the scene is not enough to fill in the version; it arrives with the first frame.
    EXPECT_EQ(GameSingleton::IsNewVersion(), "");
    Frames();
    EXPECT_EQ(GameSingleton::IsNewVersion(), Application::version());
    // Rules out the comparison above holding merely because both strings are empty.
    EXPECT_FALSE(GameSingleton::IsNewVersion().empty());

    GameSingleton::SetIsNewVersion("9.9.9");
    EXPECT_EQ(GameSingleton::IsNewVersion(), "9.9.9");
}

TEST_F(GameSingletonTest, EachSpacePressQueuesTheNextNumberedScreenshotInTheDataDirectory) {
    ASSERT_TRUE(Load("BootSplash"));
    Frames();
    PressSpace();
    PressSpace();
    PressSpace();
    EXPECT_THAT(PendingNames(),
                testing::ElementsAre("screenshot0.png", "screenshot1.png", "screenshot2.png"));
    // The counter holds the number of the next file, so after 0, 1 and 2 it stands at 3.
    EXPECT_EQ(GameSingleton::instance()->indexScreenShot(), 3);

    Frames(5);  // nothing pressed, nothing asked for
    EXPECT_THAT(PendingNames(), testing::IsEmpty());
}

TEST_F(GameSingletonTest, ALaterScenesCopiesRemoveThemselvesAndTheFirstOnesKeepTheirState) {
    ASSERT_TRUE(Load("BootSplash"));
    Frames();
    GameSingleton* singleton = GameSingleton::instance();
    GameVariables* variables = GameVariables::instance();
    // Uses up screenshot0.png, which gives the first instance a state that a replacement would not
    // have.
    PressSpace();
    variables->LastSceneIndex = 4;
    variables->StartShowRate();
    (void)PendingNames();
    // The copy of the next scene must not ask for its frame rate again.
    Application::SetTargetFrameRate(30);

    ASSERT_TRUE(Load("BootNext"));
    // Node removal can wait for the end of the frame, so the copies are counted after one has
    // passed.
    Frames();
    EXPECT_EQ(GameSingleton::instance(), singleton);
    EXPECT_EQ(GameVariables::instance(), variables);
    EXPECT_EQ(world.FindComponents<GameSingleton>().size(), 1u);
    EXPECT_EQ(world.FindComponents<GameVariables>().size(), 1u);
    EXPECT_EQ(world.FindNode("/GameSingleton"), nullptr);  // the copy took its node along
    EXPECT_NE(world.FindNode("/Marker"), nullptr);
    EXPECT_EQ(Application::targetFrameRate(), 30);

    EXPECT_EQ(variables->LastSceneIndex, 4);
    EXPECT_TRUE(variables->isCantShowRate);
    EXPECT_TRUE(world.tasks().IsRunning(variables->rateTask()));  // survived the scene change
    PressSpace();
    // One press came before the load, so numbering goes on at 1. A copy that had taken over would
    // start again at 0, and one that also answered the key would add a second name.
    EXPECT_THAT(PendingNames(), testing::ElementsAre("screenshot1.png"));
}

}  // namespace
}  // namespace game
