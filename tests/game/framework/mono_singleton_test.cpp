// Single-instance components: made on demand, registered from a scene, duplicates removed,
// kept across scene changes or ended with their scene, never handed out destroyed or during quit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "game/framework/singleton_service.h"
#include "tests/game/framework/singleton_fixture.h"

namespace game::fixtures {
namespace {

// Never made by any test but asked for.
class NeverMadeProbe : public MonoSingleton<NeverMadeProbe> {};

// Asks for a KeptProbe when it is destroyed.
class AsksWhenDestroyed : public engine::Component {
public:
    // Both pointers must be set before the component is destroyed, as OnDestroy writes through
    // them unchecked. They lead to variables outside the world because the component itself is
    // gone when the test reads the answer.
    bool* asked = nullptr;
    KeptProbe** answer = nullptr;

protected:
    void OnDestroy() override {
        *asked = true;
        *answer = KeptProbe::instance();
    }
};

using MonoSingletonTest = SingletonSceneTest;

TEST_F(MonoSingletonTest, MadeOnDemandUnderTheSingletonsNode) {
    KeptProbe* probe = KeptProbe::instance();

    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(KeptProbe::instance(), probe);
    EXPECT_TRUE(KeptProbe::hasInstance());
    EXPECT_EQ(probe->node().name(), "Game.Fixtures.KeptProbe");
    ASSERT_NE(probe->node().parent(), nullptr);
    EXPECT_EQ(probe->node().parent()->name(), "Singletons");
    EXPECT_EQ(&SingletonService::parent().node(), probe->node().parent());
    // Living in the persistent scene is what keeps an on-demand instance through scene loads.
    EXPECT_EQ(probe->node().scene(), &world.persistentScene());
}

TEST_F(MonoSingletonTest, ACopyPlacedInASceneRegistersAndMovesUnderSingletons) {
    ASSERT_TRUE(Load("First"));

    KeptProbe* probe = KeptProbe::instance();

    ASSERT_NE(probe, nullptr);
    // The value 1 comes from the scene's copy; an instance made on demand starts at 0.
    EXPECT_EQ(probe->value, 1);
    // A placed copy keeps its own node name instead of getting one built from its type.
    EXPECT_EQ(probe->node().name(), "Keeper");
    EXPECT_EQ(probe->node().parent(), &SingletonService::parent().node());
    // Its old parent stays behind in the scene.
    EXPECT_NE(world.FindScene("First")->FindRoot("Managers"), nullptr);
}

TEST_F(MonoSingletonTest, TheFirstInstanceSurvivesASceneWithItsOwnCopy) {
    ASSERT_TRUE(Load("First"));
    KeptProbe* first = KeptProbe::instance();
    // Marks this instance with a value that is not the 1 it was loaded with, so a reset or a swap
    // would show.
    first->value = 5;

    ASSERT_TRUE(Load("Second"));

    // Checked before a frame has run: the newcomer must not take over even while its node still
    // awaits removal.
    EXPECT_EQ(KeptProbe::instance(), first);
    EXPECT_EQ(first->value, 5);
    EXPECT_TRUE(KeptProbe::hasInstance());
    Frames(1);
    const engine::Scene* second = world.FindScene("Second");
    EXPECT_EQ(second->FindRoot("Keeper"), nullptr) << "the copy removes its whole node";
    // Only the copy's own node goes; its neighbours in the scene stay.
    EXPECT_NE(second->FindRoot("Other"), nullptr);
    EXPECT_EQ(KeptProbe::instance(), first);
}

TEST_F(MonoSingletonTest, ASceneBoundInstanceEndsWithItsScene) {
    ASSERT_TRUE(Load("First"));
    EXPECT_EQ(SceneProbe::instance()->value, 10);
    EXPECT_EQ(SceneProbe::instance()->node().scene(), world.FindScene("First"));

    ASSERT_TRUE(Load("Second"));
    // The first scene took its instance along, so this copy is no duplicate and may register.
    EXPECT_EQ(SceneProbe::instance()->value, 20) << "the next scene's copy";

    ASSERT_TRUE(Load("Empty"));
    // These two checks must come before the next instance() call, which makes a new probe and so
    // clears the destroyed state.
    EXPECT_TRUE(SceneProbe::isDestroyed());
    EXPECT_FALSE(SceneProbe::hasInstance());
    SceneProbe* bare = SceneProbe::instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->value, 0);
    // A scene-bound probe made on demand goes into the loaded scene, not the persistent one, so it
    // will end with that scene as well.
    EXPECT_EQ(bare->node().scene(), world.FindScene("Empty"));
    EXPECT_FALSE(SceneProbe::isDestroyed());
}

TEST_F(MonoSingletonTest, ADestroyedInstanceIsNeverHandedOut) {
    // A Ref turns false once its object is gone, which a raw pointer could not show.
    const engine::Ref<KeptProbe> old = KeptProbe::instance();
    old->value = 3;
    old->node().Destroy();
    EXPECT_EQ(KeptProbe::instance(), old.get()) << "alive until the end of the frame";
    Frames(1);

    EXPECT_FALSE(old);
    EXPECT_TRUE(KeptProbe::isDestroyed());
    EXPECT_FALSE(KeptProbe::hasInstance());
    KeptProbe* fresh = KeptProbe::instance();
    ASSERT_NE(fresh, nullptr);
    // Starting at 0 rather than 3 shows a new instance, not the old one revived.
    EXPECT_EQ(fresh->value, 0);
    EXPECT_TRUE(KeptProbe::hasInstance());
}

TEST_F(MonoSingletonTest, TheSingletonsNodeIsMadeAgainWhenItIsGone) {
    // Removing the parent takes the probe with it, so the single call below has to rebuild both
    // the node and the instance.
    world.DestroyImmediate(*KeptProbe::instance()->node().parent());
    KeptProbe* fresh = KeptProbe::instance();

    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->node().parent()->name(), "Singletons");
    EXPECT_EQ(fresh->node().scene(), &world.persistentScene());
}

TEST_F(MonoSingletonTest, NothingIsHandedOutOnceTheAppQuits) {
    KeptProbe* probe = KeptProbe::instance();
    ASSERT_NE(probe, nullptr);

    world.NotifyQuit();

    EXPECT_EQ(KeptProbe::instance(), nullptr);
    EXPECT_FALSE(KeptProbe::hasInstance());
    EXPECT_TRUE(KeptProbe::isDestroyed());
    EXPECT_EQ(NeverMadeProbe::instance(), nullptr) << "one quitting state for every type";
    // Confirms that the request during quit did not build a component behind the null answer.
    EXPECT_EQ(world.FindComponent<NeverMadeProbe>(true), nullptr);
}

TEST_F(MonoSingletonTest, ACopyWakingDuringQuitRemovesItself) {
    world.NotifyQuit();
    engine::Node& node = world.CreateNode("Late");
    // No other instance exists, so this copy is not removed as a duplicate; the quit state alone
    // makes it go.
    node.AddComponent<KeptProbe>();
    Frames(1);

    EXPECT_EQ(world.FindComponent<KeptProbe>(true), nullptr);
}

TEST_F(MonoSingletonTest, AWorldTornDownHandsOutNothing) {
    // The asker is a root of the kept scene made before the singletons' node, so it is destroyed
    // after the kept probe and asks for a type whose instance is gone.
    bool asked = false;
    KeptProbe* answer = nullptr;
    {
        // Held by a pointer inside this block so that the world is destroyed at the closing brace,
        // before the results are read.
        auto other = std::make_unique<engine::World>();
        engine::Node& askerNode = other->CreateNode("Asker");
        other->DontDestroyOnLoad(askerNode);
        auto& asker = askerNode.AddComponent<AsksWhenDestroyed>();
        asker.asked = &asked;
        asker.answer = &answer;
        ASSERT_NE(KeptProbe::instance(), nullptr);
    }

    // The answer starts out null, so this flag is what proves that the question was really asked.
    EXPECT_TRUE(asked);
    EXPECT_EQ(answer, nullptr);
}

}  // namespace
}  // namespace game::fixtures
