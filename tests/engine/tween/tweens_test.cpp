// Node shortcuts: moves, jumps, scales and rotations.

#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/tween/tween_system.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

constexpr float kTol = 1e-3f;

class TweensTest : public testing_support::WorldTest {
protected:
    // The node has no parent here, so its local and world positions agree until a test calls
    // SetParent.
    Node& node = world.CreateNode("node");
    Transform& t() { return node.transform(); }
};

TEST_F(TweensTest, MoveIsInWorldSpaceLocalMoveInTheParents) {
    Node& parent = world.CreateNode("parent");
    parent.transform().SetPosition({10, 0, 0});
    // With false the local position stays as it is, so the node moves along with the parent to
    // world x 10. World x 12 is then local x 2.
    node.SetParent(&parent, false);
    Tweens::Move(node, {12, 2, 0}, 1).SetEase(Ease::Linear);
    // Waiting 1.1 s carries a tween of 1 s past its end, so the sum of the frame steps cannot
    // leave it just short.
    Seconds(1.1f);
    EXPECT_NEAR(t().position().x, 12, kTol);
    EXPECT_NEAR(t().localPosition().x, 2, kTol);
    Tweens::LocalMove(node, {0, 0, 0}, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(t().position().x, 10, kTol);
}

TEST_F(TweensTest, SingleAxisMovesLeaveTheOtherAxes) {
    t().SetPosition({1, 2, 3});
    Tweens::MoveX(node, 5, 1);
    // Runs at the same time as MoveX. Each tween may write its own axis only, or one would put
    // back the other's old value.
    Tweens::LocalMoveY(node, -2, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().position(), (Vec3{5, -2, 3}));
    // A duration of 0 still needs a frame to take effect, and one frame is enough.
    Tweens::MoveZ(node, -4, 0);
    Tweens::LocalMoveX(node, 0, 0);
    Frames(1);
    EXPECT_EQ(t().position(), (Vec3{0, -2, -4}));
}

TEST_F(TweensTest, MoveYHalfway) {
    Tweens::MoveY(node, 4, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(t().position().y, 2, kTol);
    EXPECT_EQ(t().position().x, 0);
}

TEST_F(TweensTest, SnappedMoveSetsWholeUnits) {
    Tweens::Move(node, {7, 3, 0}, 1, true).SetEase(Ease::Linear);
    Seconds(0.3f);
    const Vec3 p = t().position();
    EXPECT_EQ(p.x, 2);  // 2.1 rounded
    EXPECT_EQ(p.y, 1);  // 0.9 rounded
}

TEST_F(TweensTest, JumpHopsInArcsAndLandsExactly) {
    t().SetPosition({0, 0, 0});
    // Height 2, two hops, 1 s in all, so a hop lasts 0.5 s. At 0.25 s the line has reached x = 4 *
    // 0.25 = 1 and the hop is at its full height of 2.
    Tweens::Jump(node, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Seconds(0.25f);  // the top of the first hop
    EXPECT_NEAR(t().position().x, 1, kTol);
    EXPECT_NEAR(t().position().y, 2, kTol);
    Seconds(0.25f);  // between the hops: on the ground
    EXPECT_NEAR(t().position().y, 0, kTol);
    Frames(9);                                   // 0.65 s: 30% into the second hop
    EXPECT_NEAR(t().position().y, 1.68f, kTol);  // 4 * 2 * 0.3 * 0.7
    Seconds(0.5f);
    EXPECT_EQ(t().position(), (Vec3{4, 0, 0}));
}

TEST_F(TweensTest, JumpToADifferentHeightArcsAboveTheLine) {
    Tweens::LocalJump(node, {0, 3, 0}, 1, 1, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    // Halfway along the line from 0 to 3 is 1.5, and the top of the single hop adds its height of
    // 1.
    EXPECT_NEAR(t().localPosition().y, 1.5f + 1, kTol);
    Seconds(0.6f);
    EXPECT_EQ(t().localPosition().y, 3);
}

TEST_F(TweensTest, ScaleUniformAndPerAxis) {
    Tweens::Scale(node, 2, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().localScale(), (Vec3{2, 2, 2}));
    // Scale is a plain number to tween, so 0 is a valid end, and the next tweens start from what
    // this one left.
    Tweens::ScaleX(node, 0, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().localScale(), (Vec3{0, 2, 2}));
    Tweens::ScaleY(node, 3, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().localScale(), (Vec3{0, 3, 2}));
    Tweens::ScaleXY(node, {1, 1}, 1);
    Seconds(1.1f);
    EXPECT_EQ(t().localScale(), (Vec3{1, 1, 2}));
}

TEST_F(TweensTest, RotateTakesTheShortestWayByDefault) {
    t().SetLocalEulerAngles({0, 0, 350});
    // From 350 the short way to 10 is +20, so the angle runs on to 370 instead of wrapping: 360 at
    // half time.
    Tweens::LocalRotate(node, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(t().localEulerAngles().z, 360, kTol);  // through 0, not back through 180
    Seconds(0.6f);
    EXPECT_NEAR(t().localEulerAngles().z, 370, kTol);  // the same angle as 10
}

TEST_F(TweensTest, RotateBeyond360TurnsAllTheWay) {
    // FastBeyond360 keeps the 720 as two full turns. Taken the shortest way it would be no turn at
    // all.
    Tweens::LocalRotate(node, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(t().localEulerAngles().z, 360, kTol);
    Seconds(0.6f);
    EXPECT_EQ(t().localEulerAngles().z, 720);
}

TEST_F(TweensTest, RotateInWorldSpaceUnderARotatedParent) {
    Node& parent = world.CreateNode("parent");
    parent.transform().SetLocalEulerAngles({0, 0, 30});
    node.SetParent(&parent, false);
    Tweens::Rotate(node, {0, 0, 90}, 1);
    Seconds(1.1f);
    EXPECT_NEAR(t().eulerAngles().z, 90, kTol);
    // The parent already gives 30 of the 90 degrees, which leaves 60 for the node itself.
    EXPECT_NEAR(t().localEulerAngles().z, 60, kTol);
}

TEST_F(TweensTest, RelativeRotateAddsToTheCurrentAngles) {
    t().SetLocalEulerAngles({0, 0, 45});
    // Relative makes the 360 an amount to add: 45 + 360 = 405, kept without wrapping.
    Tweens::LocalRotate(node, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetRelative();
    Seconds(1.1f);
    EXPECT_EQ(t().localEulerAngles().z, 405);
}

TEST_F(TweensTest, ShortcutsTargetTheirNode) {
    Tweens::Move(node, {1, 0, 0}, 1);
    Tweens::Jump(node, {1, 0, 0}, 1, 1, 1);
    Tweens::Scale(node, 2, 1);
    Tweens::Rotate(node, {0, 0, 90}, 1);
    // No frame has run, so the four tweens are still alive. They are counted before the kill,
    // which returns how many it ended.
    EXPECT_EQ(Tweens::CountTweensOf(node), 4);
    EXPECT_EQ(world.System<TweenSystem>().KillTweensOf(node), 4);
}

}  // namespace
}  // namespace engine
