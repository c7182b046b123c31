/*
 * Drives a pool that hands out component instances made from a loaded template and takes them back
 * for reuse. Each test builds its own pool on the fixture's world, takes and gives back instances,
 * then checks node activity, the component's enable and disable counters, and the pool's own
 * counts. Root nodes counted by name show whether an instance was reused or a further one was
 * made. Destruction needs frames to pass before a handle reads as empty, so tests that destroy a
 * node run Frames() before looking again.
 */
#include "game/framework/component_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "tests/game/framework/template_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Ref;
using framework_test::PoolTestPiece;
using game::ComponentPool;

class ComponentPoolTest : public framework_test::TemplateTest {
protected:
    // Looks at roots of the active scene, so an instance made under a parent is not counted. The
    // comparison adds 0 or 1 per root.
    int RootsNamed(const std::string& name) const {
        int n = 0;
        for (engine::Node* root : world.activeScene()->roots())
            n += root->name() == name;
        return n;
    }
};

TEST_F(ComponentPoolTest, TakingActivatesAnInstanceAndGivingBackDeactivatesIt) {
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 4);
    Ref<PoolTestPiece> piece = pool.Get();
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->node().activeInHierarchy());
    EXPECT_EQ(piece->node().name(), "Piece");
    pool.Release(piece);
    EXPECT_FALSE(piece->node().activeSelf());
    // The sole idle instance has to come back, which is why one root named "Piece" remains and its
    // enable count reaches 2: once when made, once when taken again.
    EXPECT_EQ(pool.Get(), piece);
    EXPECT_TRUE(piece->node().activeSelf());
    EXPECT_EQ(piece->enables, 2);
    EXPECT_EQ(RootsNamed("Piece"), 1);
}

TEST_F(ComponentPoolTest, AskingForMoreThanTheCapacityMakesMoreInstances) {
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 2);
    // Capacity is 2 and nothing is given back between the calls, so the third Get goes past it and
    // still yields an instance.
    std::vector<Ref<PoolTestPiece>> out = {pool.Get(), pool.Get(), pool.Get()};
    EXPECT_NE(out[0], out[1]);
    EXPECT_NE(out[1], out[2]);
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(RootsNamed("Piece"), 3);
}

TEST_F(ComponentPoolTest, AnInstanceGivenBackTwiceIsIdleOnce) {
    testing_support::LogCapture log;
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 2);
    Ref<PoolTestPiece> piece = pool.Get();
    pool.Release(piece);
    // Were the instance stored twice, two later callers could be handed the same one. The second
    // Release logs one error and leaves both the idle count and the disable count at 1.
    pool.Release(piece);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(piece->disables, 1);
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ComponentPoolTest, AnIdleInstanceDestroyedWithItsSceneIsReplacedByANewOne) {
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 2);
    Ref<PoolTestPiece> first = pool.Get();
    pool.Release(first);
    first->node().Destroy();
    Frames();
    ASSERT_FALSE(first);
    Ref<PoolTestPiece> next = pool.Get();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->node().activeSelf());
    // One was made, destroyed and replaced, so the total is 1; a pool still counting the dead one
    // would report 2.
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
}

TEST_F(ComponentPoolTest, AnInstanceDestroyedWhileOutIsNotTakenBack) {
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 2);
    Ref<PoolTestPiece> piece = pool.Get();
    piece->node().Destroy();
    Frames();
    // The handle is already empty at this point, and Release must not store it as idle.
    pool.Release(piece);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ComponentPoolTest, ATemplateWhoseRootLacksTheComponentYieldsNothing) {
    testing_support::LogCapture log;
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/bare"), 2);
    EXPECT_FALSE(pool.Get());
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    // Roots are counted after frames have passed, so a copy still waiting for destruction does not
    // show up.
    Frames();
    EXPECT_EQ(RootsNamed("Bare"), 0);
}

TEST_F(ComponentPoolTest, InstancesMadeUnderAParentKeepTheTemplatesLocalPlacement) {
    engine::Node& shelf = world.CreateNode("Shelf");
    shelf.transform().SetPosition({10, 0, 0});
    ComponentPool<PoolTestPiece> pool(world, Load("pool_test/piece"), 2, &shelf);
    Ref<PoolTestPiece> piece = pool.Get();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->node().parent(), &shelf);
    // The shelf stands at x = 10. Keeping the world placement instead would give a local x of 1 -
    // 10 = -9.
    EXPECT_EQ(piece->transform().localPosition(), (engine::Vec3{1, 2, -1}));
}

TEST_F(ComponentPoolTest, TheCreateHookRunsOnceOnEachNewComponentAndNodesStayActive) {
    std::vector<PoolTestPiece*> made;
    ComponentPool<PoolTestPiece> pool(
        world, Load("pool_test/piece"), [&](PoolTestPiece& p) { made.push_back(&p); }, 2);
    Ref<PoolTestPiece> piece = pool.Get();
    pool.Release(piece);
    EXPECT_EQ(pool.Get(), piece);
    EXPECT_THAT(made, testing::ElementsAre(piece.get()));
    // With a create hook in place of the activation hooks, Release leaves the node enabled. The
    // list above holds one entry because the second Get reuses the instance.
    EXPECT_EQ(piece->disables, 0);
}

TEST_F(ComponentPoolTest, TheGivenHooksReplaceActivation) {
    int taken = 0, givenBack = 0;
    ComponentPool<PoolTestPiece> pool(
        world, Load("pool_test/piece"), [&](const Ref<PoolTestPiece>&) { ++taken; },
        [&](const Ref<PoolTestPiece>&) { ++givenBack; }, 2);
    Ref<PoolTestPiece> piece = pool.Get();
    pool.Release(piece);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(givenBack, 1);
    // The give-back hook only counts, so nothing has deactivated the node.
    EXPECT_TRUE(piece->node().activeSelf());
}

}  // namespace
