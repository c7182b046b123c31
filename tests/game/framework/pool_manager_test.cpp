/*
 * Loads a PoolManager from a template into a test world and checks which node copies it hands out
 * and takes back. SetUp makes a new manager for each test, but its copies exist only after a frame
 * has run, so tests that need them call Frames first. Activate and Deactivate both take a group id
 * and an object id, and the pair selects the set of copies.
 */
#include "game/framework/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/game/framework/template_fixture.h"

namespace {

using game::VantleCommon::PoolManager;

// The manager of pool_test/manager: group 1 holds object 7 (two copies of pool_test/piece) and
// object 8 (none made ahead); group 2 holds object 7 (one copy of pool_test/bare).
class PoolManagerTest : public framework_test::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        engine::Node* root = world.System<engine::SceneManager>().Instantiate("pool_test/manager");
        // A fatal failure in SetUp keeps the test body from running, so tests can use manager
        // without checking it.
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<PoolManager>();
        ASSERT_NE(manager, nullptr);
    }

    PoolManager* manager = nullptr;
};

TEST_F(PoolManagerTest, IsTheInstanceAndLivesInThePersistentScene) {
    EXPECT_EQ(PoolManager::INSTANCE(), manager);
    EXPECT_EQ(manager->node().scene(), &world.persistentScene());
    manager->node().Destroy();
    Frames();
    EXPECT_EQ(PoolManager::INSTANCE(), nullptr);
}

TEST_F(PoolManagerTest, MakesTheDeclaredCopiesOnItsFirstFrameInactiveAndParked) {
    EXPECT_EQ(manager->Activate(1, 7), nullptr);  // nothing is made before the first frame
    Frames();
    // Two copies for object 7 in group 1 plus one in group 2; object 8 adds none.
    ASSERT_EQ(manager->node().childCount(), 3);
    for (engine::Node* copy : manager->node().children()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().position(), (engine::Vec3{1000, 1000, 1000}));
    }
}

TEST_F(PoolManagerTest, HandsOutIdleCopiesThenNewOnesAndNothingForUndeclaredIds) {
    Frames();
    engine::Node* a = manager->Activate(1, 7);
    engine::Node* b = manager->Activate(1, 7);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    engine::Node* c = manager->Activate(1, 7);  // both copies are out: a third is made
    ASSERT_NE(c, nullptr);
    // The three copies made on the first frame plus the extra one.
    EXPECT_EQ(manager->node().childCount(), 4);
    EXPECT_NE(manager->Activate(1, 8), nullptr);  // declared with no copies ahead
    EXPECT_EQ(manager->Activate(3, 7), nullptr);
    EXPECT_EQ(manager->Activate(1, 9), nullptr);
    // Object 7 means another template in group 2, so the object id alone does not identify a copy.
    EXPECT_EQ(manager->Activate(2, 7)->name(), "Bare");
}

TEST_F(PoolManagerTest, ACopyGivenBackTwiceIsHandedOutOnce) {
    Frames();
    engine::Node* a = manager->Activate(1, 7);
    engine::Node* b = manager->Activate(1, 7);
    manager->Deactivate(1, 7, *a);
    manager->Deactivate(1, 7, *a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(manager->Activate(1, 7), a);
    // a and b are both out now, so this must be a new copy. Had the second Deactivate stored a
    // again, it would come back here.
    engine::Node* next = manager->Activate(1, 7);
    EXPECT_NE(next, a);
    EXPECT_NE(next, b);
}

TEST_F(PoolManagerTest, GivingBackUnderOtherIdsLeavesTheCopyOut) {
    Frames();
    engine::Node* a = manager->Activate(1, 7);
    // Group 2 does declare object 7, but this copy came from group 1. The pair 5, 5 is not
    // declared at all.
    manager->Deactivate(2, 7, *a);
    manager->Deactivate(5, 5, *a);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolManagerTest, CopiesDestroyedFromOutsideAreForgotten) {
    Frames();
    for (engine::Node* copy : manager->node().children())
        if (copy->name() == "Piece") copy->Destroy();
    Frames();
    // Both idle pieces are gone, so the manager has to make one instead of returning a destroyed
    // node.
    engine::Node* fresh = manager->Activate(1, 7);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

}  // namespace
