// The lifecycle hub, driven through the engine: per-frame and fixed-step events, pause, focus,
// active-scene changes from scene loads, and quit after the single-instance quit handling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/mono_callback.h"
#include "tests/game/framework/singleton_fixture.h"
#include "tests/support/log_capture.h"

namespace game::fixtures {
namespace {

using testing::ElementsAre;

// Writes what the hub raises, and its own frame callbacks, into one log.
class HubRecorder : public engine::Component {
public:
    // Must be set before the first frame, since the callbacks use it without a null check. Several
    // recorders may share one log.
    std::vector<std::string>* log = nullptr;

    void OnUpdate() { log->push_back("hub update"); }
    void OnLateFrame() { log->push_back("hub late"); }
    void OnFixedStep() { log->push_back("hub fixed"); }
    void OnPause(bool paused) { log->push_back(std::string("pause ") + (paused ? "on" : "off")); }
    void OnFocus(bool focused) { log->push_back(std::string("focus ") + (focused ? "on" : "off")); }
    void OnSceneChanged(const engine::SceneInfo& previous, const engine::SceneInfo& current) {
        log->push_back("scene '" + previous.name + "' -> '" + current.name + "'");
    }
    // Queries the hub's static state from inside the quit event, so the entry records what a
    // handler would see at that moment.
    void OnQuit() {
        log->push_back(std::string("quit; hub handed out: ") +
                       (MonoCallback::instance() ? "yes" : "no") +
                       "; hub destroyed: " + (MonoCallback::isDestroyed() ? "yes" : "no"));
    }
    // Takes a bool to match the pause event, though the value plays no part.
    void Fail(bool) { throw std::runtime_error("recorder broke"); }

protected:
    void Update() override { log->push_back("component update"); }
    void FixedUpdate() override { log->push_back("component fixed"); }
};

// Gives each test a hub and one recorder, but no subscriptions and no frames run, so each test
// picks its events and when the recorder starts. Inherited members outlive this log, so a recorder
// callback that can run while the world is torn down must not write to it.
class MonoCallbackTest : public SingletonSceneTest {
protected:
    void SetUp() override {
        SingletonSceneTest::SetUp();
        recorder = &world.CreateNode("Recorder").AddComponent<HubRecorder>();
        recorder->log = &log;
        hub = MonoCallback::instance();
    }

    HubRecorder* recorder = nullptr;
    MonoCallback* hub = nullptr;
    std::vector<std::string> log;
};

TEST_F(MonoCallbackTest, MadeOnDemandAsOneNodeUnderSingletons) {
    ASSERT_NE(hub, nullptr);
    // The name is built from the namespace and type, joined by a dot.
    EXPECT_EQ(hub->node().name(), "Game.MonoCallback");
    EXPECT_EQ(hub->node().parent()->name(), "Singletons");
    EXPECT_EQ(MonoCallback::instance(), hub);
    EXPECT_EQ(world.FindComponents<MonoCallback>().size(), 1u);
}

TEST_F(MonoCallbackTest, LateFrameFollowsEveryUpdateOfItsFrame) {
    hub->eventUpdate.Subscribe<&HubRecorder::OnUpdate>(*recorder);
    hub->eventLateFrame.Subscribe<&HubRecorder::OnLateFrame>(*recorder);
    Frames(1);  // both start
    log.clear();

    Frames(1);

    // How many fixed steps fall into one frame depends on timing, so their entries are dropped
    // before the rest are counted.
    std::erase(log, "component fixed");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), "hub late");
    // The two updates may come in either order; what matters is that the late-frame entry follows
    // both.
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.end() - 1),
                testing::UnorderedElementsAre("hub update", "component update"));
}

TEST_F(MonoCallbackTest, FixedStepsAreForwardedOneForOne) {
    hub->eventFixedStep.Subscribe<&HubRecorder::OnFixedStep>(*recorder);
    Frames(1);
    log.clear();

    Frames(30);

    const auto count = [&](const char* entry) { return std::count(log.begin(), log.end(), entry); };
    // Without this, the comparison below would also pass with no fixed step at all, as 0 equals 0.
    EXPECT_GT(count("component fixed"), 0);
    EXPECT_EQ(count("hub fixed"), count("component fixed"));
}

TEST_F(MonoCallbackTest, PauseAndFocusCarryTheirState) {
    hub->eventApplicationPause.Subscribe<&HubRecorder::OnPause>(*recorder);
    hub->eventApplicationFocus.Subscribe<&HubRecorder::OnFocus>(*recorder);
    Frames(1);
    log.clear();

    // No frame runs between these calls, so the log shows that each notification is delivered at
    // once. Losing and regaining focus inside a pause raises no extra pause event.
    world.NotifyPause(true);
    world.NotifyFocus(false);
    world.NotifyFocus(true);
    world.NotifyPause(false);

    EXPECT_THAT(log, ElementsAre("pause on", "focus off", "focus on", "pause off"));
}

TEST_F(MonoCallbackTest, SceneLoadsRaiseTheActiveSceneChange) {
    hub->eventActiveSceneChanged.Subscribe<&HubRecorder::OnSceneChanged>(*recorder);
    // Lets the recorder outlive the scene loads, so that it is still there to hear the second
    // change.
    world.DontDestroyOnLoad(recorder->node());

    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("Second"));

    // Before the first load the active scene has an empty name. No "component update" entry
    // appears, so the event comes from the load itself and not from a later frame.
    EXPECT_THAT(log, ElementsAre("scene '' -> 'First'", "scene 'First' -> 'Second'"));
    EXPECT_EQ(MonoCallback::instance(), hub) << "the hub survives scene changes";
}

TEST_F(MonoCallbackTest, QuitIsRaisedAfterTheSingleInstanceQuitHandling) {
    hub->eventApplicationQuit.Subscribe<&HubRecorder::OnQuit>(*recorder);
    Frames(1);
    log.clear();

    world.NotifyQuit();

    // When handlers run, instance() already returns null and isDestroyed() is true. A quit handler
    // that needs the hub must therefore use a pointer it kept earlier.
    EXPECT_THAT(log, ElementsAre("quit; hub handed out: no; hub destroyed: yes"));
}

TEST_F(MonoCallbackTest, AThrowingHandlerDoesNotStopTheOthers) {
    HubRecorder& second = world.CreateNode("Second").AddComponent<HubRecorder>();
    second.log = &log;
    // The failing handler is subscribed ahead of the working one, so a loop in subscription order
    // that stopped at the first exception would never reach the second.
    hub->eventApplicationPause.Subscribe<&HubRecorder::Fail>(*recorder);
    hub->eventApplicationPause.Subscribe<&HubRecorder::OnPause>(second);
    Frames(1);
    log.clear();
    // Starts after the warm-up frame, so the captured errors come from the notification alone.
    testing_support::LogCapture captured;

    world.NotifyPause(true);

    EXPECT_THAT(log, ElementsAre("pause on"));
    EXPECT_THAT(captured.At(engine::LogLevel::Error),
                ElementsAre(testing::HasSubstr("recorder broke")));
}

TEST_F(MonoCallbackTest, AHandlerOfADestroyedComponentIsNotCalled) {
    hub->eventApplicationPause.Subscribe<&HubRecorder::OnPause>(*recorder);
    // The handler is never unsubscribed by hand; the hub has to notice that its component is gone.
    // The recorder pointer is dangling from here on and must not be used.
    world.DestroyImmediate(recorder->node());

    world.NotifyPause(true);

    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace game::fixtures
