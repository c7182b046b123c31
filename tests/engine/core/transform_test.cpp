// World placement through parents, and reparenting with or without keeping the world position.
#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vec3;

// Compares each axis with a tolerance, since rotations go through floating-point trigonometry and
// rarely come out exact.
void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class TransformTest : public testing_support::WorldTest {};

TEST_F(TransformTest, ChildFollowsParentTranslationRotationAndScale) {
    auto& parent = world.CreateNode("P").transform();
    auto& child = world.CreateNode("C", &parent.node()).transform();
    parent.SetLocalPosition({10, 0, -2});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, -1});
    // Scale applies first, then rotation, then translation: (1, 0, -1) scales to (2, 0, -1), turns
    // by 90 degrees to (0, 2, -1), and moves by (10, 0, -2) to (10, 2, -3).
    ExpectNear(child.position(), {10, 2, -3});
    ExpectNear(child.eulerAngles(), {0, 0, 90});
    ExpectNear(child.lossyScale(), {2, 2, 1});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    auto& a = world.CreateNode("A").transform();
    auto& b = world.CreateNode("B").transform();
    a.SetPosition({5, 5, 0});
    b.SetPosition({1, 2, 0});
    b.SetLocalEulerAngles({0, 0, 30});

    // To stay at world (1, 2) under a parent at (5, 5), the local position has to become (-4, -3).
    b.node().SetParent(&a.node(), true);
    ExpectNear(b.position(), {1, 2, 0});
    ExpectNear(b.eulerAngles(), {0, 0, 30});

    auto& c = world.CreateNode("C").transform();
    c.SetLocalPosition({1, 2, 0});
    c.node().SetParent(&a.node(), false);
    ExpectNear(c.position(), {6, 7, 0});  // local (1, 2) now under a
}

TEST_F(TransformTest, ParentCycleIsRefused) {
    auto& a = world.CreateNode("A");
    auto& b = world.CreateNode("B", &a);
    // Putting a under its own child would cut both off in a loop, so the call leaves the tree as
    // it was.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, MovingAParentChangesTheChildStamp) {
    auto& a = world.CreateNode("A").transform();
    auto& c = world.CreateNode("C", &a.node()).transform();
    (void)c.position();
    // Taken after a read of the position, so that the child's world placement has been worked out
    // before the parent moves.
    auto before = c.changeStamp();
    a.SetLocalPosition({1, 0, 0});
    // Nothing has read the child since the move, so the stamp itself must notice a change further
    // up the tree.
    EXPECT_NE(c.changeStamp(), before);
}

TEST_F(TransformTest, SiblingOrderAndLastSibling) {
    auto& root = world.CreateNode("R");
    auto& x = world.CreateNode("X", &root);
    auto& y = world.CreateNode("Y", &root);
    auto& z = world.CreateNode("Z", &root);
    // The order goes from X, Y, Z to Y, Z, X. Moving Z to index 0 then gives Z, Y, X, which leaves
    // X at index 2.
    x.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0), &y);
    EXPECT_EQ(root.GetChild(2), &x);
    z.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &z);
    EXPECT_EQ(x.siblingIndex(), 2);
}

}  // namespace
