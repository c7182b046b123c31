// Newest-wins instances: each one that wakes takes over; one made on demand while there is none;
// nothing during quit.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/framework/base_instance.h"
#include "tests/game/framework/singleton_fixture.h"

namespace game::fixtures {
namespace {

class Loader : public VantleCommon::BaseInstance<Loader> {};

// Keeps its node across scene changes, as the common scene manager does.
class KeptLoader : public VantleCommon::BaseInstance<KeptLoader> {
protected:
    void Awake() override {
        // This override replaces the base's Awake, so it must call it for the component still to
        // take over as the instance.
        BaseInstance::Awake();
        world().DontDestroyOnLoad(node());
    }
};

using BaseInstanceTest = SingletonSceneTest;

TEST_F(BaseInstanceTest, MadeOnDemandOnANodeNamedAfterIt) {
    Loader* loader = Loader::INSTANCE();

    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(Loader::INSTANCE(), loader);
    EXPECT_EQ(loader->node().name(), "Loader");
    EXPECT_EQ(loader->node().scene(), world.activeScene());
}

TEST_F(BaseInstanceTest, TheNewestToWakeIsTheInstance) {
    Loader& older = world.CreateNode("Older").AddComponent<Loader>();
    // Asked before the second one exists, so the later check shows that an instance already handed
    // out gives way to a newer one.
    EXPECT_EQ(Loader::INSTANCE(), &older);

    Loader& newer = world.CreateNode("Newer").AddComponent<Loader>();
    EXPECT_EQ(Loader::INSTANCE(), &newer);
}

TEST_F(BaseInstanceTest, OnceTheInstanceIsDestroyedANewOneIsMade) {
    world.CreateNode("Older").AddComponent<Loader>();
    Loader& newer = world.CreateNode("Newer").AddComponent<Loader>();
    world.DestroyImmediate(newer.node());

    // The older component is still alive, but it is not taken back: the node is called Loader, not
    // Older, so a new one was made.
    Loader* made = Loader::INSTANCE();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->node().name(), "Loader");
}

TEST_F(BaseInstanceTest, ASubtypeMayKeepItsNodeAcrossScenes) {
    KeptLoader* loader = KeptLoader::INSTANCE();

    ASSERT_TRUE(Load("First"));
    ASSERT_TRUE(Load("Empty"));

    EXPECT_EQ(KeptLoader::INSTANCE(), loader);
    // A plain Loader made on demand lives in the active scene; this one was moved by its Awake,
    // which is why it outlasts both loads.
    EXPECT_EQ(loader->node().scene(), &world.persistentScene());
}

TEST_F(BaseInstanceTest, NothingIsHandedOutOrMadeOnceTheAppQuits) {
    world.NotifyQuit();

    EXPECT_EQ(Loader::INSTANCE(), nullptr);
    // The null answer alone would not show that no node was created on the way.
    EXPECT_EQ(world.FindNode("Loader"), nullptr);
}

}  // namespace
}  // namespace game::fixtures
