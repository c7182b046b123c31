// The fading scene loader: its timing on the real-time clock, the held activation, and that every
// request, good or bad, ends with the loader idle and the cover down.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/navigation/v_factory.h"
#include "tests/game/navigation/navigation_test.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using State = SceneLoader::State;

TEST_F(NavigationTest, ClipSpeedsMakeEachClipLastItsFade) {
    // A 1 s FadeIn clip over a 0.2 s fade, a 0.5 s FadeOut clip over a 0.2 s fade.
    EXPECT_FLOAT_EQ(loader().fadeInAnimSpeed(), 5);
    EXPECT_FLOAT_EQ(loader().fadeOutAnimSpeed(), 2.5f);
    EXPECT_EQ(loader().node().scene(), &world.persistentScene());
    ExpectIdle();
}

// One frame of a transition as the player sees it.
struct Moment {
    State state;
    float alpha;
    std::string scene;
};

// With game time running and with it paused: the timers and the cover run on real time.
class TransitionTiming : public NavigationTest, public ::testing::WithParamInterface<float> {};

TEST_P(TransitionTiming, CoverComesInHoldsTheOldSceneUntilFullThenGoesOut) {
    world.time().timeScale = GetParam();
    SceneLoaderHelper::Load(1);
    EXPECT_TRUE(loader().node().activeSelf());

    std::vector<Moment> moments;  // after each frame
    float alphaAtChange = -1;
    world.onActiveSceneChanged.Add(
        [&](const engine::SceneInfo&, const engine::SceneInfo&) { alphaAtChange = coverAlpha(); });
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        moments.push_back({loader().state(), coverAlpha(), activeScene()});
    }

    const auto at = [&](float seconds) { return moments[static_cast<size_t>(seconds * 60) - 1]; };
    EXPECT_EQ(at(0.1f).state, State::FadeIn);
    EXPECT_NEAR(at(0.1f).alpha, 0.5f, 0.01f);
    EXPECT_EQ(at(0.22f).alpha, 1);
    // Fully covered, and the loaded scene still held back for the extra 0.1 s.
    EXPECT_EQ(at(0.25f).state, State::FadeIn);
    EXPECT_EQ(at(0.25f).scene, "Splash");
    EXPECT_EQ(alphaAtChange, 1) << "the new scene replaced the old one only under the full cover";
    EXPECT_EQ(at(0.35f).state, State::FadeOut);
    EXPECT_EQ(at(0.35f).scene, "Meadow");
    EXPECT_LT(at(0.35f).alpha, 1);
    EXPECT_GT(at(0.35f).alpha, 0);
    EXPECT_EQ(at(0.6f).state, State::Idle);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Meadow"});
    ExpectIdle();
    // The cover went down over its fade: alpha never rose again once the new scene was in.
    for (size_t i = 1; i < moments.size(); ++i) {
        if (moments[i].scene == "Meadow" && moments[i - 1].scene == "Meadow") {
            EXPECT_LE(moments[i].alpha, moments[i - 1].alpha) << "frame " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameTime, TransitionTiming, ::testing::Values(1.0f, 0.0f));

// Requests that cannot change scene: one log line each, the player stays, the loader ends idle
// with the cover down, and the next load works.
struct BadRequest {
    const char* what;
    int buildIndex;
};

std::string BadRequestName(const ::testing::TestParamInfo<BadRequest>& request) {
    return request.param.what;
}

class BadRequests : public NavigationTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(BadRequests, LogOnceStayAndLeaveTheLoaderReady) {
    {
        testing_support::LogCapture log;
        SceneLoaderHelper::Load(GetParam().buildIndex);
        Settle();
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(activeScene(), "Splash");
    EXPECT_TRUE(sceneChanges.empty());
    ExpectIdle();

    SceneLoaderHelper::Load(2);
    Settle();
    EXPECT_EQ(activeScene(), "Garden");
    ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BadRequests,
                         ::testing::Values(BadRequest{"PastTheEnd", 9}, BadRequest{"Negative", -1},
                                           BadRequest{"NoSceneFile", 3}),
                         BadRequestName);

TEST_F(NavigationTest, ReloadOfASceneOutsideTheBuildListLogsAndStays) {
    ASSERT_TRUE(scenes().LoadScene("Sketch"));  // a scene file the build list does not name
    testing_support::LogCapture log;
    SceneLoaderHelper::Reload();
    Settle();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(activeScene(), "Sketch");
    ExpectIdle();
}

// A second request at any point of a running transition: ignored with one log line, one scene
// change, the first target.
class SecondRequest : public NavigationTest, public ::testing::WithParamInterface<float> {};

TEST_P(SecondRequest, IsIgnoredAndTheFirstTargetWins) {
    SceneLoaderHelper::Load(1);
    Seconds(GetParam());
    {
        testing_support::LogCapture log;
        SceneLoaderHelper::Load(2);
        SceneLoaderHelper::Reload();
        EXPECT_EQ(log.At(engine::LogLevel::Warning).size(), 2u);
    }
    Settle();
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"Meadow"});
    ExpectIdle();

    SceneLoaderHelper::Load(2);
    Settle();
    EXPECT_EQ(activeScene(), "Garden");
}

// At once, during the fade-in, under the full cover, while the new scene activates, in the
// fade-out.
INSTANTIATE_TEST_SUITE_P(When, SecondRequest, ::testing::Values(0.0f, 0.1f, 0.25f, 0.3f, 0.45f));

TEST_F(NavigationTest, UnloadingTheCurrentSceneMidWayStillEndsInTheTarget) {
    SceneLoaderHelper::Load(1);
    Seconds(0.1f);
    world.UnloadScene(*world.FindScene("Splash"));
    Settle();
    EXPECT_EQ(activeScene(), "Meadow");
    ExpectIdle();
}

TEST_F(NavigationTest, ALoaderDestroyedMidWayHoldsNoLaterLoadBack) {
    SceneLoaderHelper::Load(1);
    Seconds(0.1f);
    loader().node().Destroy();
    Frames(1);
    ASSERT_EQ(SceneLoaderHelper::instance(), nullptr);

    // A new loader, made and asked to load in the same frame, before its first one.
    SceneLoaderHelper::Load(2);
    ASSERT_NE(SceneLoaderHelper::instance(), nullptr);
    Settle();
    EXPECT_EQ(activeScene(), "Garden");
    ExpectIdle();
}

TEST(ShippedTransitionTest, IsALoaderAboveACoverWithBothClips) {
    const std::filesystem::path previous = engine::Content::root();
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "../../../content");
    // Read as a plain resource: the singleton stays with the fixture folder's asset.
    const auto shipped = engine::Resources::Load<VFactory>("SingletonAssets/Game.VFactory");
    ASSERT_NE(shipped, nullptr);
    const engine::Template transition = engine::Template::Load("navigation/scene_loader");
    engine::World world;
    engine::Node* root = world.System<engine::SceneManager>().Instantiate(transition);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<SceneLoader>(), nullptr);
    const auto* cover = root->GetComponentInChildren<engine::ClipPlayer>(true);
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(cover->FindClip(SceneLoader::s_fadeIn), nullptr);
    EXPECT_NE(cover->FindClip(SceneLoader::s_fadeOut), nullptr);
    EXPECT_NE(cover->node().GetComponent<engine::CanvasGroup>(), nullptr);
    engine::Content::SetRoot(previous);
}

}  // namespace
}  // namespace game::fixtures
