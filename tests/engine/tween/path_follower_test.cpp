// Path follower: position along the path over game time, the end callback, loops, facing.

#include "engine/tween/path_follower.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Runs a follower on a single node through stepped frames and compares the node's position and the
// end callback with distances worked out by hand. Each test builds its follower through Follow and
// sets any flags on it before the first frame. It then steps the world, while the callback writes
// to the fixture's counters. Where a test runs a single frame first, that frame adds speed / 60
// units to the expected distance.
constexpr float kTol = 1e-3f;

class PathFollowerTest : public testing_support::WorldTest {
protected:
    Node& node = world.CreateNode("walker");
    // The returned reference lets a test set flags such as loop or playOnStart before a frame has
    // run. The callback holds the fixture's this, so it records into ends and endFrame.
    PathFollower& Follow(std::vector<Vec3> points, float speed) {
        auto& f = node.AddComponent<PathFollower>();
        f.points = std::move(points);
        f.speed = speed;
        f.onEnd.Add([this] {
            ++ends;
            endFrame = world.time().frameCount;
        });
        return f;
    }
    Vec3 position() const { return node.transform().position(); }
    int ends = 0;
    int64_t endFrame = -1;
};

TEST_F(PathFollowerTest, MovesAlongThePathAtItsSpeed) {
    auto& f = Follow({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 2);
    Frames(1);  // starts on the first point and moves one frame
    EXPECT_FLOAT_EQ(f.length(), 7);
    Seconds(1);
    EXPECT_NEAR(position().x, 2 + 2.0f / 60, kTol);
    EXPECT_NEAR(position().y, 0, kTol);
    Seconds(1.5f);  // 2.5 s + 1 frame: 5.03 units, on the second stretch
    EXPECT_NEAR(position().x, 4, kTol);
    EXPECT_NEAR(position().y, 1 + 2.0f / 60, kTol);
    EXPECT_TRUE(f.isPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(PathFollowerTest, StopsOnTheLastPointAndCallsBackOnce) {
    auto& f = Follow({{1, 1, 0}, {1, 4, 0}}, 3);
    Seconds(2);
    EXPECT_EQ(position(), (Vec3{1, 4, 0}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f.isPlaying());
    EXPECT_EQ(endFrame, 61);  // the frame it covered the third unit (1 frame to start)
    Seconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, GameTimeStopsItUnderTimeScaleZero) {
    Follow({{0, 0, 0}, {10, 0, 0}}, 1);
    Seconds(1);
    const float x = position().x;
    world.time().timeScale = 0;
    Seconds(1);
    // An exact match, since not even one frame of movement may slip through while time stands
    // still.
    EXPECT_EQ(position().x, x);
    world.time().timeScale = 1;
    Seconds(1);
    EXPECT_NEAR(position().x, x + 1, kTol);
}

TEST_F(PathFollowerTest, ClosedLoopingPathGoesOnAroundAndNeverEnds) {
    auto& f = Follow({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 4);
    f.closed = true;
    f.loop = true;
    Frames(1);
    EXPECT_FLOAT_EQ(f.length(), 8);
    Seconds(2.5f);  // 10 units + one frame: a lap and 2 units
    // 151 frames at 4 units per second make 10 + 4/60 units. Less the lap of 8, that is 2 + 4/60,
    // just around the corner at (2, 0).
    EXPECT_NEAR(position().x, 2, 0.1f);
    EXPECT_NEAR(position().y, 4.0f / 60, kTol);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(f.isPlaying());
}

TEST_F(PathFollowerTest, FacesAlongThePath) {
    auto& f = Follow({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1);
    f.faceDirection = true;
    Seconds(1);
    EXPECT_NEAR(node.transform().eulerAngles().z, 0, kTol);
    // 3 units in all, so it is on the second stretch, which points along +y: 90 degrees about z.
    Seconds(2);
    EXPECT_NEAR(node.transform().eulerAngles().z, 90, kTol);
}

TEST_F(PathFollowerTest, CanStartFromTheCurrentPositionAndBeStartedByHand) {
    node.transform().SetPosition({-3, 0, 0});
    auto& f = Follow({{0, 0, 0}}, 3);
    f.playOnStart = false;
    f.fromCurrentPosition = true;
    Seconds(1);
    EXPECT_EQ(position().x, -3);
    f.Play();
    Seconds(0.5f);
    // The start position serves as the first point, so one listed point is enough: the path runs
    // from -3 to 0, and 0.5 s covers 1.5 units.
    EXPECT_NEAR(position().x, -1.5f, kTol);
    Seconds(1);
    EXPECT_EQ(position().x, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, PauseAndResume) {
    auto& f = Follow({{0, 0, 0}, {10, 0, 0}}, 1);
    Seconds(1);
    f.Pause();
    const float x = position().x;
    Seconds(1);
    EXPECT_EQ(position().x, x);
    f.Resume();
    Seconds(1);
    EXPECT_NEAR(position().x, x + 1, kTol);
}

TEST_F(PathFollowerTest, PointAtAnswersAlongThePath) {
    auto& f = Follow({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 1);
    Frames(1);
    // 3 units use up the first stretch and the other 2 go up the second. Distances outside the
    // path clamp to its ends.
    EXPECT_EQ(f.PointAt(5), (Vec3{3, 2, 0}));
    EXPECT_EQ(f.PointAt(-1), (Vec3{0, 0, 0}));
    EXPECT_EQ(f.PointAt(100), (Vec3{3, 4, 0}));
}

}  // namespace
}  // namespace engine
