// The scene manager: single and additive loads, notifications, kept nodes, background loads with
// progress and held activation, and the start-up hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/startup_hooks.h"
#include "tests/engine/scene/scene_test_support.h"

namespace {

using engine::LoadSceneMode;
using engine::Node;
using engine::SceneLoadOperation;
using engine::SceneManager;
using scene_test::Journal;
using testing::ElementsAre;
using testing::IsEmpty;

// Hooks registered for every world of this program; they only note where they ran.
std::vector<std::string> g_hookOrder;
std::vector<engine::World*> g_staticHookWorlds;
// Registered once for the whole program, so it also runs in worlds made by other tests, which is
// why it notes the world it was given.
REGISTER_STARTUP_HOOK([](engine::World& world) {
    g_staticHookWorlds.push_back(&world);
    g_hookOrder.push_back("static");
});

class SceneManagerTest : public scene_test::FixtureTest {
protected:
    void SetUp() override {
        // Runs first so that the content root and the journal are ready before a test loads
        // anything.
        FixtureTest::SetUp();
        // Both lists are globals that outlive a test. Without clearing them, entries from earlier
        // worlds would break the exact matches on hook order.
        g_hookOrder.clear();
        g_staticHookWorlds.clear();
        world.onActiveSceneChanged.Add([this](const auto& from, const auto& to) {
            events.push_back("active " + from.name + "->" + to.name);
        });
        world.onSceneLoaded.Add([this](const auto& s) { events.push_back("loaded " + s.name); });
        world.onSceneUnloaded.Add(
            [this](const auto& s) { events.push_back("unloaded " + s.name); });
    }
    SceneManager& scenes() { return world.System<SceneManager>(); }
    // An entry that is not in the journal gives the journal's length. Tests rely on this: an index
    // equal to the size means the event never happened.
    static size_t IndexOf(const std::string& entry) {
        return static_cast<size_t>(std::find(Journal().begin(), Journal().end(), entry) -
                                   Journal().begin());
    }
    // Progress after each frame until the load is done (at most `limit` frames).
    std::vector<float> ProgressUntilDone(const SceneLoadOperation& op, int limit = 20) {
        std::vector<float> seen;
        // An operation that is already done costs no frame and gives an empty list. The limit
        // keeps a load that is still held from looping forever.
        while (!op.isDone() && limit-- > 0) {
            Frames(1);
            seen.push_back(op.progress());
        }
        return seen;
    }

    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, NoSceneBeforeTheFirstLoad) {
    EXPECT_EQ(scenes().activeSceneName(), "");
    // The build index counts from 0, so -1 can stand for having no scene.
    EXPECT_EQ(scenes().activeSceneBuildIndex(), -1);
    EXPECT_FALSE(scenes().hasLoadedFirstScene());
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButThePersistentOne) {
    ASSERT_TRUE(scenes().LoadScene("Room"));
    Node* camera = world.FindNode("Main Camera");
    // Has to happen before the next single load, which would otherwise destroy the camera with the
    // rest of Room.
    world.DontDestroyOnLoad(*camera);
    // Drops what loading Room recorded, so the exact match below covers the change to Hall alone.
    events.clear();
    Journal().clear();

    const engine::SceneLoadResult hall = scenes().LoadScene("Hall");

    ASSERT_TRUE(hall);
    EXPECT_EQ(hall.scene.name, "Hall");
    // The new scene becomes active before the old one is reported unloaded, and "loaded" comes
    // last. Listeners can count on this order.
    EXPECT_THAT(events, ElementsAre("active Room->Hall", "unloaded Room", "loaded Hall"));
    EXPECT_EQ(world.FindScene("Room"), nullptr);
    EXPECT_EQ(scenes().activeSceneName(), "Hall");
    EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
    // The old scene's components are gone before the new ones wake; the kept node lives on.
    EXPECT_LT(IndexOf("controller.OnDestroy"), IndexOf("hall.Awake"));
    EXPECT_LT(IndexOf("bulb.OnDestroy"), IndexOf("hall.Awake"));
    // The index equals the size, so the camera was never destroyed.
    EXPECT_EQ(IndexOf("camera.OnDestroy"), Journal().size());
    // The same pointer as before the load: the node itself was kept, not built again.
    EXPECT_EQ(world.FindNode("Main Camera"), camera);
    EXPECT_TRUE(camera->activeInHierarchy());
}

TEST_F(SceneManagerTest, AdditiveLoadJoinsAndKeepsTheActiveScene) {
    ASSERT_TRUE(scenes().LoadScene("Room"));
    events.clear();
    ASSERT_TRUE(scenes().LoadScene("Hall", LoadSceneMode::Additive));
    // The exact match also rules out an "active" or "unloaded" event.
    EXPECT_THAT(events, ElementsAre("loaded Hall"));
    EXPECT_EQ(scenes().activeSceneName(), "Room");
    EXPECT_NE(world.FindNode("Hall Root"), nullptr);
    EXPECT_NE(world.FindNode("Controller"), nullptr);
}

TEST_F(SceneManagerTest, LoadsByBuildIndex) {
    // The fixture project lists Room and then Hall, so index 1 is Hall.
    const engine::SceneLoadResult result = scenes().LoadScene(1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.scene.name, "Hall");
    EXPECT_EQ(result.scene.buildIndex, 1);
    EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
}

// ---- Background loads ----------------------------------------------------------------------

TEST_F(SceneManagerTest, BackgroundLoadBuildsABoundedNumberOfNodesPerFrame) {
    scenes().SetNodesPerFrame(2);
    const auto op = scenes().LoadSceneAsync("Room");
    EXPECT_FLOAT_EQ(op->progress(), 0);
    EXPECT_FALSE(op->isDone());
    // Room makes 7 nodes: 2, 4 and 6 of them are built after the first three frames.
    std::vector<float> seen;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        seen.push_back(op->progress());
        // The scene must not become active while it is only partly built.
        EXPECT_NE(scenes().activeSceneName(), "Room");
    }
    // Progress is 0.9 * built / total, here about 0.257, 0.514 and 0.771. The last tenth is left
    // for activation.
    EXPECT_THAT(seen, ElementsAre(testing::FloatNear(0.9f * 2 / 7, 1e-5),
                                  testing::FloatNear(0.9f * 4 / 7, 1e-5),
                                  testing::FloatNear(0.9f * 6 / 7, 1e-5)));
    EXPECT_THAT(Journal(), IsEmpty()) << "nothing wakes while the scene is being built";
    // The fourth frame builds the seventh node and also activates the scene, so no extra frame
    // passes between the two.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(scenes().activeSceneName(), "Room");
    // Activated at the start of the frame: its components started in that same frame.
    EXPECT_LT(IndexOf("controller.Awake"), IndexOf("camera.Start"));
    // Needed beside the check above, which would also pass if camera.Start were missing, since its
    // index would then be the journal's length.
    EXPECT_LT(IndexOf("camera.Start"), Journal().size());
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercentUntilAllowed) {
    int completions = 0;
    const auto op = scenes().LoadSceneAsync("Room");
    op->SetAllowSceneActivation(false);
    op->OnCompleted([&](const SceneLoadOperation& done) {
        ++completions;
        EXPECT_TRUE(done.succeeded());
        EXPECT_EQ(done.scene().name, "Room");
    });
    // Far more frames than Room needs, so progress resting at 0.9 shows a wait for permission and
    // not unfinished building.
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.FindNode("Controller"), nullptr) << "a held scene is not searched";
    EXPECT_THAT(Journal(), IsEmpty());

    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes().activeSceneName(), "Room");
    // More frames after completion show that the callback is not called again.
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, QueuedLoadsActivateInTheOrderAskedFor) {
    const auto room = scenes().LoadSceneAsync("Room");
    room->SetAllowSceneActivation(false);
    const auto hall = scenes().LoadSceneAsync("Hall", LoadSceneMode::Additive);
    Frames(3);
    EXPECT_FALSE(hall->isDone()) << "a held load holds back the ones behind it";
    // A load behind a held one has not started building at all, although building alone would not
    // disturb the order.
    EXPECT_FLOAT_EQ(hall->progress(), 0);
    room->SetAllowSceneActivation(true);
    // One frame is enough for both: once Room is activated, the queue moves on to Hall in the same
    // step.
    Frames(1);
    EXPECT_TRUE(room->isDone());
    EXPECT_TRUE(hall->isDone());
    EXPECT_THAT(events, testing::Contains("loaded Hall"));
    // Hall is additive, so activating it last does not take the active place from Room.
    EXPECT_EQ(scenes().activeSceneName(), "Room");
}

TEST_F(SceneManagerTest, LoadNowDuringAHeldBackgroundLoadLeavesItAlone) {
    scenes().SetNodesPerFrame(2);
    const auto room = scenes().LoadSceneAsync("Room");
    room->SetAllowSceneActivation(false);
    // Leaves Room with 2 of its 7 nodes built, so the next load meets a half-built scene.
    Frames(1);
    // An immediate load does not wait in the queue. As a single load it replaces the other scenes,
    // but it must not touch the one still being built.
    ASSERT_TRUE(scenes().LoadScene("Hall"));
    EXPECT_EQ(scenes().activeSceneName(), "Hall");
    room->SetAllowSceneActivation(true);
    // At most five nodes remain at two a frame, which is well within the default limit of 20
    // frames.
    ProgressUntilDone(*room);
    ASSERT_TRUE(room->succeeded());
    EXPECT_EQ(scenes().activeSceneName(), "Room");
    // Room was asked for as a single load, so its late activation still replaces Hall.
    EXPECT_EQ(world.FindScene("Hall"), nullptr);
    EXPECT_NE(world.FindNode("Table/Lamp/Bright Bulb"), nullptr);
}

TEST_F(SceneManagerTest, FailedBackgroundLoadCompletesWithItsError) {
    scene_test::LoggedErrors errors;
    std::string reported;
    const auto op = scenes().LoadSceneAsync("Nowhere");
    op->OnCompleted([&](const SceneLoadOperation& done) { reported = done.error(); });
    const auto next = scenes().LoadSceneAsync("Hall");
    // One frame covers both operations: the failed load completes, and the one behind it is built
    // and activated.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_THAT(reported, testing::StartsWith("scenes/Nowhere.json: cannot open"));
    // The failure is logged once, besides being passed to the callback.
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_TRUE(next->succeeded()) << "the queue goes on";
}

TEST(SceneManagerTeardownTest, WorldEndingMidLoadLeavesTheOperationDoneAndFailed) {
    engine::Content::SetRoot(scene_test::FixtureContent());
    // Declared outside the inner scope so that the operation outlives its world and can still be
    // asked for its state.
    std::shared_ptr<SceneLoadOperation> op;
    {
        engine::World world;
        world.System<SceneManager>().SetNodesPerFrame(2);
        op = world.System<SceneManager>().LoadSceneAsync("Room");
        // Builds 2 of the 7 nodes, so the world ends in the middle of the load.
        world.Step(1.0f / 60);
        ASSERT_FALSE(op->isDone());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_EQ(op->error(), "the world ended before scene 'Room' loaded");
}

// ---- Start-up hooks ------------------------------------------------------------------------

TEST_F(SceneManagerTest, StartupHooksRunOnceAfterTheFirstSceneWokeAndBeforeItStarts) {
    std::vector<std::string> seenByHook;
    scenes().AddStartupHook([&](engine::World& w) {
        EXPECT_EQ(&w, &world);
        // Copies the journal as it stands when the hook runs; later entries such as Start do not
        // reach the copy.
        seenByHook = Journal();
        g_hookOrder.push_back("added");
    });
    ASSERT_TRUE(scenes().LoadScene("Room"));
    // Hooks registered for the whole program run before those added to one scene manager.
    EXPECT_THAT(g_hookOrder, ElementsAre("static", "added"));
    EXPECT_THAT(g_staticHookWorlds, ElementsAre(&world));
    EXPECT_THAT(seenByHook, testing::Contains("controller.OnEnable"));
    EXPECT_THAT(seenByHook, testing::Not(testing::Contains("camera.Start")));
    EXPECT_TRUE(scenes().hasLoadedFirstScene());

    ASSERT_TRUE(scenes().LoadScene("Hall"));
    EXPECT_EQ(g_hookOrder.size(), 2u) << "hooks run after the first scene only";
}

TEST_F(SceneManagerTest, StartupHooksWaitForABackgroundFirstLoadAndFollowItsWaking) {
    bool started = false;
    scenes().AddStartupHook([&](engine::World&) {
        // Looks for a Start entry of any component at the moment the hook runs, not at the end of
        // the frame.
        started = std::any_of(Journal().begin(), Journal().end(),
                              [](const std::string& e) { return e.ends_with(".Start"); });
        g_hookOrder.push_back("added");
    });
    const auto op = scenes().LoadSceneAsync("Hall");
    EXPECT_THAT(g_hookOrder, IsEmpty());
    Frames(1);
    ASSERT_TRUE(op->succeeded());
    EXPECT_THAT(g_hookOrder, ElementsAre("static", "added"));
    // Means something only because the check above proves that the hook ran.
    EXPECT_FALSE(started);
    // Awake and Start fall in the same frame, so the hooks have to run between them within that
    // one step.
    EXPECT_THAT(Journal(), ElementsAre("hall.Awake", "hall.OnEnable", "hall.Start"));
}

TEST_F(SceneManagerTest, FailedFirstLoadRunsNoHooksAndAHookAddedLateNeverRuns) {
    int ran = 0;
    scenes().AddStartupHook([&](engine::World&) { ++ran; });
    {
        scene_test::LoggedErrors errors;
        EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    }
    EXPECT_EQ(ran, 0);
    // The failed load did not use up the first load, so the waiting hook runs now.
    ASSERT_TRUE(scenes().LoadScene("Hall"));
    EXPECT_EQ(ran, 1);
    scenes().AddStartupHook([&](engine::World&) { ++ran; });
    ASSERT_TRUE(scenes().LoadScene("Room"));
    // Both hooks raise the same counter, so 1 shows that the first did not run again and the late
    // one did not run at all.
    EXPECT_EQ(ran, 1);
}

}  // namespace
