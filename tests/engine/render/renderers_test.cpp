// Sprite renderers, masks and lines: where they land in the world, their bounds over a subtree,
// which renderers a mask affects, and their fields read from a scene file.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Rect;
using engine::SpriteMask;
using engine::SpritePose;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

// Checks where sprite renderers, line renderers and masks end up in the world. Tests build nodes
// through Make, set fields on the components, then compare the pose, bounds, triangles or sorting
// range with values worked out by hand. The last test reads the same kinds of field from a scene
// file instead. Rectangles are compared here side by side with a small tolerance, because
// rotations and mitres go through float maths, and the label says which case failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4f) << what;
}

class RenderersTest : public render_test::RenderTest {};

// The pose must fold scale signs into flips, so size stays positive, and must move the pivot with
// a flip, so the image turns about the node's position. Bounds are then the upright box around the
// turned sprite.
TEST_F(RenderersTest, PoseFollowsPivotTransformAndFlips) {
    // fixture/standing: 100 px at 50 px per unit (2 x 2 units), pivot bottom-centre.
    struct Case {
        const char* what;
        Vec3 position, euler, scale;
        bool flipX, flipY;
        Vec2 size, pivot;
        float rotation;
        bool poseFlipX, poseFlipY;
        Rect bounds;
    };
    // Bounds follow from the 2 x 2 size and the pivot. Plain: x = 1 - 0.5 * 2 = 0 and y = 2.
    // Quarter turn: the sprite covers x -1..1 and y 0..2, and (x, y) becomes (-y, x), so it covers
    // x -2..0 and y -1..1. With flipY the pivot is at the top edge (0.5, 1), so the sprite hangs
    // down over y -2..0.
    const Case cases[] = {
        {"plain",
         {1, 2, 0},
         {},
         {1, 1, 1},
         false,
         false,
         {2, 2},
         {0.5f, 0},
         0,
         false,
         false,
         {0, 2, 2, 2}},
        {"scaled",
         {0, 0, 0},
         {},
         {2, 0.5f, 1},
         false,
         false,
         {4, 1},
         {0.5f, 0},
         0,
         false,
         false,
         {-2, 0, 4, 1}},
        {"turned a quarter",
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         false,
         false,
         {2, 2},
         {0.5f, 0},
         90,
         false,
         false,
         {-2, -1, 2, 2}},
        {"flipped upside down about the pivot",
         {0, 0, 0},
         {},
         {1, 1, 1},
         false,
         true,
         {2, 2},
         {0.5f, 1},
         0,
         false,
         true,
         {-1, -2, 2, 2}},
        {"negative x scale mirrors like flipX",
         {0, 0, 0},
         {},
         {-1, 1, 1},
         false,
         false,
         {2, 2},
         {0.5f, 0},
         0,
         true,
         false,
         {-1, 0, 2, 2}},
        {"flipX and negative x scale cancel",
         {0, 0, 0},
         {},
         {-1, 1, 1},
         true,
         false,
         {2, 2},
         {0.5f, 0},
         0,
         false,
         false,
         {-1, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        // Each case adds its own node to the same world, so pose and bounds have to come from that
        // renderer alone, whatever the earlier cases left there.
        auto& r = Make<SpriteRenderer>(c.what, c.position);
        r.transform().SetLocalEulerAngles(c.euler);
        r.transform().SetLocalScale(c.scale);
        r.SetSprite("fixture/standing");
        r.SetFlipX(c.flipX);
        r.SetFlipY(c.flipY);
        const SpritePose pose = r.pose();
        EXPECT_NEAR(pose.size.x, c.size.x, 1e-4f) << c.what;
        EXPECT_NEAR(pose.size.y, c.size.y, 1e-4f) << c.what;
        EXPECT_EQ(pose.pivot, c.pivot) << c.what;
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-3f) << c.what;
        EXPECT_EQ(pose.flipX, c.poseFlipX) << c.what;
        EXPECT_EQ(pose.flipY, c.poseFlipY) << c.what;
        // The bounds are optional. Asserting first keeps the next line from dereferencing an empty
        // value.
        ASSERT_TRUE(r.worldBounds()) << c.what;
        ExpectRect(*r.worldBounds(), c.bounds, c.what);
    }
}

// A child's pose is in world space. Its local (1, 0) is scaled to (2, 0), turned to (0, 2) and
// moved by the parent's (2, 0), which gives (2, 2). The 1 unit sprite becomes 2 units wide.
TEST_F(RenderersTest, PoseTakesTheParentsRotationAndScale) {
    auto& parent = Make<SpriteRenderer>("Parent", {2, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = Make<SpriteRenderer>("Child", {1, 0, 0}, &parent.node());
    child.SetSprite("fixture/red");
    const SpritePose pose = child.pose();
    EXPECT_NEAR(pose.position.x, 2, 1e-4f);
    EXPECT_NEAR(pose.position.y, 2, 1e-4f);
    EXPECT_NEAR(pose.rotation, 90, 1e-3f);
    EXPECT_NEAR(pose.size.x, 2, 1e-4f);
}

// The three renderers that must not count sit far out, so wrongly including one would change the
// result visibly.
TEST_F(RenderersTest, BoundsOverASubtreeJoinEnabledRenderersOnActiveNodes) {
    auto& root = Make<SpriteRenderer>("Table", {0, 0, 0});
    root.SetSprite("fixture/red");  // [-0.5, 0.5]^2
    auto& leg = Make<SpriteRenderer>("Leg", {3, 0, 0}, &root.node());
    leg.SetSprite("fixture/red");
    // If counted, this inactive node would pull the left edge out to -9.5.
    auto& hidden = Make<SpriteRenderer>("Hidden", {-9, 0, 0}, &root.node());
    hidden.SetSprite("fixture/red");
    hidden.node().SetActive(false);
    auto& off = Make<SpriteRenderer>("Off", {0, 9, 0}, &root.node());
    off.SetSprite("fixture/red");
    // Here the node stays active and only the component is off, which must be enough to leave it
    // out.
    off.SetEnabled(false);
    // A renderer without a sprite has no extent. If its position counted as a point, the bottom
    // edge would drop to -9.
    Make<SpriteRenderer>("No sprite", {0, -9, 0}, &root.node());
    auto& line = Make<LineRenderer>("Line", {}, &root.node());
    line.SetPoints({{0, 0}, {0, 2}});
    line.SetWidth(0.5f);

    ASSERT_TRUE(engine::RendererBounds(root.node()));
    // The root covers -0.5..0.5, the leg x 2.5..3.5, and the line x -0.25..0.25 and y 0..2.
    // Together that is x -0.5..3.5 and y -0.5..2, so 4 x 2.5.
    ExpectRect(*engine::RendererBounds(root.node()), {-0.5f, -0.5f, 4, 2.5f}, "table");
    ExpectRect(*engine::RendererBounds(leg.node()), {2.5f, -0.5f, 1, 1}, "leg");
    // A subtree with no renderers answers with an empty optional, not a zero-sized rectangle at
    // the node.
    EXPECT_FALSE(engine::RendererBounds(world.CreateNode("Empty")));
}

TEST_F(RenderersTest, LineTrianglesMitreCornersAndCloseLoops) {
    auto& line = Make<LineRenderer>("Line");
    line.SetPoints({{0, 0}, {2, 0}, {2, 2}});
    line.SetWidth(0.2f);
    // Half the width is 0.1. The open ends are cut flat at x = 0 and y = 2, while the mitred
    // corner reaches (2.1, -0.1), so the box is 2.1 on each side.
    ExpectRect(*line.worldBounds(), {0, -0.1f, 2.1f, 2.1f}, "open corner, mitred");
    // Six entries per segment: two segments give 12, and the loop's closing segment below makes it
    // 18.
    EXPECT_EQ(line.WorldTriangles().size(), 12u);

    line.SetLoop(true);
    EXPECT_EQ(line.WorldTriangles().size(), 18u);
    // The closing corners are mitred too: the loop's outline reaches past its points.
    const Rect closed = *line.worldBounds();
    // Flat ends on the slanted closing segment would reach only about x = -0.07 and y = 2.07, so
    // passing -0.1 and 2.1 takes a mitre at both closing corners.
    EXPECT_LT(closed.x, -0.1f);
    EXPECT_GT(closed.y + closed.height, 2.1f);

    // A corner turning back on itself is cut at the mitre limit instead of a long spike.
    line.SetLoop(false);
    // The path turns back at about 0.005 radians, where a full mitre would run some 40 units past
    // x = 2. The limit holds it to kMiterLimit half-widths.
    line.SetPoints({{0, 0}, {2, 0}, {0, 0.01f}});
    EXPECT_LT(line.worldBounds()->x + line.worldBounds()->width,
              2 + 0.1f * LineRenderer::kMiterLimit + 1e-3f);

    // Repeated points and single points draw nothing odd.
    line.SetPoints({{1, 1}, {1, 1}});
    // Once the repeat is dropped a single point remains, which makes no segment and so has no
    // bounds.
    EXPECT_FALSE(line.worldBounds());
    line.SetPoints({{1, 1}, {1, 1}, {3, 1}});
    ExpectRect(*line.worldBounds(), {1, 0.9f, 2, 0.2f}, "duplicate dropped");
}

// Points are taken as world positions until world space is switched off, so the node's position
// and scale don't matter at first. Afterwards (1, 0) is doubled and moved by (5, 1) to (7, 1).
TEST_F(RenderersTest, LocalSpaceLinesMoveWithTheirNode) {
    auto& line = Make<LineRenderer>("Line", {5, 1, 0});
    line.SetPoints({{0, 0}, {1, 0}});
    line.transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(line.WorldPoints()[1], (Vec2{1, 0}));
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPoints()[0], (Vec2{5, 1}));
    EXPECT_EQ(line.WorldPoints()[1], (Vec2{7, 1}));
}

TEST_F(RenderersTest, MaskAffectsEveryOrderOrOnlyItsRange) {
    auto& mask = Make<SpriteMask>("Mask");
    EXPECT_TRUE(mask.Affects(-1000));
    EXPECT_TRUE(mask.Affects(1000));
    // The range is inclusive at both ends: 2 and 4 are affected, 1 and 5 are not.
    mask.SetSortingRange(4, 2);  // put in order
    for (const auto& [order, affected] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, true}, {4, true}, {5, false}})
        EXPECT_EQ(mask.Affects(order), affected) << order;
    // Clearing goes back to affecting every order, so 5, refused just above, is accepted again.
    mask.ClearSortingRange();
    EXPECT_TRUE(mask.Affects(5));
}

TEST_F(RenderersTest, SceneFilesSetEveryField) {
    const auto loaded = world.System<engine::SceneManager>().LoadScene(
        "Renderers", engine::LoadSceneMode::Additive);
    // Streams the loader's message and ends the test on failure, since the lookups below use the
    // nodes directly.
    ASSERT_TRUE(loaded) << loaded.error;

    const auto* sprite = world.FindNode("Tinted")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->spriteName(), "fixture/red");
    EXPECT_EQ(sprite->color(), (Color{128 / 255.0f, 1, 0, 64 / 255.0f}));
    EXPECT_TRUE(sprite->flipX());
    EXPECT_TRUE(sprite->flipY());
    EXPECT_EQ(sprite->sortingOrder(), 7);
    EXPECT_EQ(sprite->maskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask);

    const auto* mask = world.FindNode("Window")->GetComponent<SpriteMask>();
    EXPECT_EQ(mask->spriteName(), "fixture/circle");
    ASSERT_TRUE(mask->sortingRange());
    EXPECT_EQ(mask->sortingRange()->back, 2);
    EXPECT_EQ(mask->sortingRange()->front, 5);

    const auto* line = world.FindNode("Chalk")->GetComponent<LineRenderer>();
    // The stored points keep their z, here the 4 in the second one, although WorldPoints gives 2D
    // points.
    EXPECT_EQ(line->points(), (std::vector<Vec3>{{0, 0, 0}, {1, 0, 4}, {1, 1, 0}}));
    EXPECT_FLOAT_EQ(line->width(), 0.2f);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(line->sortingOrder(), -3);
}

}  // namespace
