// The common layer's single-instance component: a copy in the scenes taken as it is, else one
// made on a kept node and initialised once; never handed out destroyed or during quit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "game/framework/common_singleton.h"
#include "tests/game/framework/singleton_fixture.h"

namespace game::fixtures {

// Outside an unnamed namespace, for its full type name.
class Tracker : public VantleCommon::Singleton<Tracker> {
public:
    // Stays 0 for a copy placed in a scene, because only an instance made on demand is
    // initialised.
    int inits = 0;
    bool awakeFoundItself = false;
    int value = 0;

protected:
    // Asks while the instance is still being made. It must already be known at this point, or the
    // request would not be answered with this object.
    void Awake() override { awakeFoundItself = Instance() == this; }

private:
    void Init() override { ++inits; }
};

namespace {

// No test asks for this type before the app quits, so finding none afterwards shows that the
// refused request made nothing.
class NeverMadeTracker : public VantleCommon::Singleton<NeverMadeTracker> {};

// Asks for a Tracker when it is destroyed.
class AsksForTrackerWhenDestroyed : public engine::Component {
public:
    // Both point at variables of the test. They must be set before the component is destroyed and
    // must outlive its world.
    bool* asked = nullptr;
    Tracker** answer = nullptr;

protected:
    void OnDestroy() override {
        *asked = true;
        *answer = Tracker::Instance();
    }
};

using CommonSingletonTest = SingletonSceneTest;

TEST_F(CommonSingletonTest, MadeOnDemandOnAKeptNodeAndInitialisedOnceAfterItWakes) {
    Tracker* tracker = Tracker::Instance();

    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(Tracker::Instance(), tracker);
    EXPECT_EQ(tracker->node().name(), "(Singleton) Game.Fixtures.Tracker");
    EXPECT_EQ(tracker->node().scene(), &world.persistentScene());
    EXPECT_TRUE(tracker->awakeFoundItself) << "its Awake asks and is answered with itself";
    EXPECT_EQ(tracker->inits, 1);
    EXPECT_EQ(world.FindComponents<Tracker>().size(), 1u);
}

TEST_F(CommonSingletonTest, TheMadeInstanceSurvivesSceneChanges) {
    Tracker* tracker = Tracker::Instance();
    // A mark on the object itself: a replacement would start again at 0, even if it had the same
    // address.
    tracker->value = 6;

    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("Empty"));

    EXPECT_EQ(Tracker::Instance(), tracker);
    EXPECT_EQ(tracker->value, 6);
}

TEST_F(CommonSingletonTest, ACopyInTheScenesIsTakenAsItIsAndEndsWithItsScene) {
    ASSERT_TRUE(Load("First"));
    // Created after First has loaded, so the node belongs to that scene and goes away with it.
    Tracker& placed = world.CreateNode("Placed").AddComponent<Tracker>();
    placed.value = 4;

    EXPECT_EQ(Tracker::Instance(), &placed);
    EXPECT_EQ(placed.inits, 0);
    EXPECT_EQ(placed.node().name(), "Placed");
    EXPECT_EQ(placed.node().scene(), world.FindScene("First"));

    ASSERT_TRUE(Load("Empty"));
    // The placed copy went with its scene, so one is made on demand: its value is 0 instead of 4,
    // and Init has run once.
    Tracker* next = Tracker::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value, 0);
    EXPECT_EQ(next->inits, 1);
}

TEST_F(CommonSingletonTest, ADestroyedInstanceIsNeverHandedOut) {
    // A Ref can still be tested once its object is gone, which a plain pointer does not allow.
    const engine::Ref<Tracker> old = Tracker::Instance();
    old->node().Destroy();
    // Runs a frame so that the destruction is carried out before the next request.
    Frames(1);

    Tracker* fresh = Tracker::Instance();

    EXPECT_FALSE(old);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->inits, 1);
}

TEST_F(CommonSingletonTest, NothingIsHandedOutOrMadeOnceTheAppQuits) {
    Tracker* tracker = Tracker::Instance();
    ASSERT_NE(tracker, nullptr);

    world.NotifyQuit();

    EXPECT_TRUE(Tracker::applicationIsQuitting());
    // The tracker was not destroyed, so the null answer comes from the quitting state alone.
    EXPECT_EQ(Tracker::Instance(), nullptr);
    EXPECT_EQ(NeverMadeTracker::Instance(), nullptr) << "one quitting state for every type";
    EXPECT_EQ(world.FindComponent<NeverMadeTracker>(true), nullptr);
}

TEST_F(CommonSingletonTest, AWorldTornDownHandsOutNothing) {
    bool asked = false;
    Tracker* answer = nullptr;
    {
        auto other = std::make_unique<engine::World>();
        engine::Node& askerNode = other->CreateNode("Asker");
        // Kept across scenes, so the asker lasts until the world itself is torn down at the end of
        // this block.
        other->DontDestroyOnLoad(askerNode);
        auto& asker = askerNode.AddComponent<AsksForTrackerWhenDestroyed>();
        asker.asked = &asked;
        asker.answer = &answer;
        // An instance can be had while the world stands, so a null answer later is due to the
        // teardown.
        ASSERT_NE(Tracker::Instance(), nullptr);
    }

    // The answer starts out null, so this check is needed to show that the question was really
    // asked.
    EXPECT_TRUE(asked);
    EXPECT_EQ(answer, nullptr);
}

}  // namespace
}  // namespace game::fixtures
