// Ray and point queries: result order, masks, shapes under transforms, colliders that move, go
// away or change scene.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/renderer.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::LayerMask;
using engine::Node;
using engine::PolygonCollider2D;
using engine::RaycastHit2D;
using engine::Vec2;
using engine::Vec3;

// Places colliders in a fresh world and compares what physics queries return, mostly by node name
// so that order shows in one comparison. Most rays start at y = 5 and go straight down for 10
// units, so a top edge at height y is hit at distance 5 - y. Colliders that tie on distance are
// told apart by z, then sorting order, then age. Later tests change transforms, activity or scenes
// between queries and expect the next query to see it without a frame being run.
constexpr Vec2 kDown{0, -1};

// Keeps the order of the hits. Each hit's node must still be alive, since node() gives null once
// it is destroyed.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits)
        names.push_back(hit.node()->name());
    return names;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders)
        names.push_back(c->node().name());
    return names;
}

using Strings = std::vector<std::string>;

class RaycastTest : public physics_testing::PhysicsTest {
protected:
    // Hits of a ray straight down from (x, 5) over 10 units.
    std::vector<RaycastHit2D> Down(float x, LayerMask mask = engine::kAllLayers) {
        return physics().RaycastAll({x, 5}, kDown, 10, mask);
    }
};

TEST_F(RaycastTest, InsideColliderFirstThenEqualDistancesInTieOrder) {
    // Every box of the group has its top edge at y = 1, 4 units below the origin.
    auto box = [&](const char* name, float z, Node* parent = nullptr) -> Node& {
        return Place<BoxCollider2D>(name, {0, 0.5f, z}, parent).node();
    };
    // The highest sorting order of all, yet z = 1 puts it behind the group: z is compared before
    // sorting order.
    box("Behind", 1).AddComponent<engine::Renderer>().SetSortingOrder(100);
    box("OlderPlain", 0);
    Node& parent = world.CreateNode("Parent");
    parent.transform().SetPosition({0, 0.5f, 0});
    parent.AddComponent<engine::Renderer>().SetSortingOrder(3);
    // This box has no renderer of its own and takes the order 3 from its parent's. Place sets a
    // world position, so the parent's height is not added to the box's.
    box("ParentOrder3", 0, &parent);
    box("NewerPlain", 0);
    box("Order5", 0).AddComponent<engine::Renderer>().SetSortingOrder(5);
    box("Front", -2);
    // Top edge at y = 0, distance 5. Its z is the frontmost here, but distance counts first, so it
    // comes last.
    Place<BoxCollider2D>("Far", {0, -0.5f, -10});
    // Spans y 4.5..5.5 and so contains the ray's origin.
    Place<BoxCollider2D>("Around", {0, 5, 5});

    const auto hits = Down(0);
    // After Around at distance 0, the six boxes at distance 4 go by z: Front at -2, the four at 0,
    // Behind at 1. Within z = 0, order 5 precedes 3, and the two without any renderer follow,
    // older first.
    EXPECT_EQ(Names(hits), (Strings{"Around", "Front", "Order5", "ParentOrder3", "OlderPlain",
                                    "NewerPlain", "Behind", "Far"}));

    const RaycastHit2D& around = hits[0];
    EXPECT_EQ(around.point, (Vec2{0, 5}));
    EXPECT_EQ(around.distance, 0);
    EXPECT_EQ(around.fraction, 0);
    // A ray that starts inside has no surface to report, so the normal points back against the
    // ray.
    EXPECT_EQ(around.normal, (Vec2{0, 1}));
    const RaycastHit2D& group = hits[1];
    EXPECT_NEAR(group.point.y, 1, 1e-5f);
    EXPECT_NEAR(group.distance, 4, 1e-5f);
    // The fraction is distance over ray length: 4 / 10.
    EXPECT_NEAR(group.fraction, 0.4f, 1e-6f);
    EXPECT_NEAR(group.normal.y, 1, 1e-6f);
    EXPECT_NEAR(hits.back().distance, 5, 1e-5f);

    const RaycastHit2D first = physics().Raycast({0, 5}, kDown, 10);
    EXPECT_EQ(first.node()->name(), "Around");
}

TEST_F(RaycastTest, PointQueriesUseTheTieOrder) {
    Place<CircleCollider2D>("Back", {0, 0, 3});
    Place<BoxCollider2D>("Front", {0.2f, 0, -1});
    Place<BoxCollider2D>("Middle", {-0.2f, 0, 0});
    Place<BoxCollider2D>("Elsewhere", {5, 0, -9});

    // Front covers x -0.3..0.7 and Middle -0.7..0.3, so both contain the origin. Back was created
    // first and still comes last, because z decides.
    EXPECT_EQ(Names(physics().OverlapPointAll({0, 0})), (Strings{"Front", "Middle", "Back"}));
    EXPECT_EQ(physics().OverlapPoint({0, 0})->node().name(), "Front");
    EXPECT_EQ(physics().OverlapPoint({0, 3}), nullptr);
    // A zero direction makes a ray a point test, as does a zero distance.
    EXPECT_EQ(Names(physics().RaycastAll({0, 0}, {0, 0}, 1)), (Strings{"Front", "Middle", "Back"}));
    EXPECT_EQ(Names(physics().RaycastAll({0, 2}, kDown, 0)), Strings{});
}

TEST_F(RaycastTest, LayerMasksSelectLayers) {
    for (int layer : {0, 3, 31}) {
        // The layer doubles as z, which fixes the expected order of the names. Layer 31 tests the
        // mask's top bit.
        auto& c = Place<BoxCollider2D>("L" + std::to_string(layer), {0, 0, float(layer)});
        c.node().SetLayer(layer);
    }
    struct Case {
        LayerMask mask;
        Strings hits;
    };
    const Case cases[] = {
        {engine::kAllLayers, {"L0", "L3", "L31"}},
        {{1u << 3}, {"L3"}},
        {{1u << 0 | 1u << 31}, {"L0", "L31"}},
        {{1u << 7}, {}},
        {{0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.value);
        EXPECT_EQ(Names(Down(0, c.mask)), c.hits);
        EXPECT_EQ(Names(physics().OverlapPointAll({0, 0}, c.mask)), c.hits);
    }
}

TEST_F(RaycastTest, TriggersAreHitByRaysAndPoints) {
    auto& trigger = Place<CircleCollider2D>("Trigger", {0, 0, 0});
    trigger.SetIsTrigger(true);
    EXPECT_EQ(Names(Down(0)), Strings{"Trigger"});
    EXPECT_EQ(physics().OverlapPoint({0.3f, 0}), &trigger);
    // The default radius is 0.5, and a point exactly on the rim counts as inside.
    EXPECT_TRUE(trigger.OverlapPoint({0, 0.5f}));
    EXPECT_FALSE(trigger.OverlapPoint({0, 0.6f}));
}

TEST_F(RaycastTest, ShapesFollowRotationScaleAndOffset) {
    struct Case {
        const char* name;
        Vec2 size, offset;
        float degrees;
        Vec2 scale;
        float rayX;
        std::optional<float> hitY;  // none: missed
    };
    // Half the diagonal of the 2 by 2 box. Turned 45 degrees, its upper right side is the line x +
    // y = diagonal, so at x = 0.5 the ray meets it at diagonal - 0.5.
    const float diagonal = std::sqrt(2.0f);
    // Scale applies to the offset as well as the size: offset 1 under scale 3 centres the box at x
    // = 3, and under -1 at x = -1. Rotation turns the offset too: at 90 degrees (1, 0) becomes (0,
    // 1), which puts the top at 1.5.
    const Case cases[] = {
        {"plain", {4, 0.5f}, {}, 0, {1, 1}, 1.5f, 0.25f},
        {"turned upright", {4, 0.5f}, {}, 90, {1, 1}, 0, 2},
        {"turned upright, narrow now", {4, 0.5f}, {}, 90, {1, 1}, 1, std::nullopt},
        {"turned 45", {2, 2}, {}, 45, {1, 1}, 0.5f, diagonal - 0.5f},
        {"stretched", {1, 1}, {}, 0, {1, 4}, 0, 2},
        {"offset scaled", {1, 1}, {1, 0}, 0, {3, 1}, 3, 0.5f},
        {"offset turned", {1, 1}, {1, 0}, 90, {1, 1}, 0, 1.5f},
        {"mirrored", {1, 1}, {1, 0}, 0, {-1, 1}, -1, 0.5f},
        {"mirrored, not on the unmirrored side", {1, 1}, {1, 0}, 0, {-1, 1}, 1, std::nullopt},
        {"scaled to nothing", {1, 1}, {}, 0, {0, 1}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = Place<BoxCollider2D>(c.name, {0, 0, 0});
        box.SetSize(c.size);
        box.SetOffset(c.offset);
        box.transform().SetLocalEulerAngles({0, 0, c.degrees});
        box.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        const RaycastHit2D hit = physics().Raycast({c.rayX, 5}, kDown, 10);
        if (c.hitY) {
            // Stops the test here on a miss, before the point of an empty hit is read.
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit.point.y, *c.hitY, 1e-4f);
            EXPECT_NEAR(hit.distance, 5 - *c.hitY, 1e-4f);
        } else {
            EXPECT_FALSE(hit);
        }
        // All cases share one world and position, so a box left active could be hit by the next
        // case's ray.
        box.node().SetActive(false);
    }
}

TEST_F(RaycastTest, CircleTakesTheLargerScale) {
    Node& parent = world.CreateNode("Parent");
    parent.transform().SetLocalScale({2, 1, 1});
    auto& circle = Place<CircleCollider2D>("Circle", {0, 0, 0}, &parent);
    circle.SetRadius(1);
    // Radius 1 times the larger scale, 2, gives a circle of radius 2 and not an ellipse: its top
    // is at y = 2, 3 below the origin of the ray.
    EXPECT_NEAR(physics().Raycast({0, 5}, kDown, 10).distance, 3, 1e-4f);
    EXPECT_NEAR(physics().Raycast({1.5f, 5}, kDown, 10).point.y, std::sqrt(4 - 1.5f * 1.5f), 1e-4f);
    EXPECT_FALSE(physics().Raycast({2.1f, 5}, kDown, 10));
}

TEST_F(RaycastTest, ConcavePolygonIsHitOnceAtItsNearestPoint) {
    // A U: the notch between x = -1 and 1 is open down to y = 1.
    auto& u = Place<PolygonCollider2D>("U", {0, 0, 0});
    // The outline is concave and needs several triangles, which must still act as one collider.
    u.SetPoints({{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});

    struct Case {
        Vec2 origin;
        float distance;
    };
    const Case cases[] = {
        {{0, 5}, 4},        // down into the notch
        {{1.5f, 5}, 3},     // onto an arm, over several triangles' edges
        {{1.5f, 0.5f}, 0},  // from inside: once, at the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin.x);
        const auto hits = physics().RaycastAll(c.origin, kDown, 10);
        // One hit per collider, however many of its triangles the ray crosses. It also guards the
        // index below.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-4f);
    }
    // In the notch: inside the outline's bounds but outside its shape.
    EXPECT_EQ(physics().OverlapPoint({0, 1.5f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 1.5f}), &u);
    EXPECT_EQ(physics().OverlapPointAll({1, 1}).size(), 1u);  // a corner of several pieces
}

TEST_F(RaycastTest, MovesByCodeAreSeenByTheNextQuery) {
    Node& parent = world.CreateNode("Parent");
    auto& box = Place<BoxCollider2D>("Box", {0, 0, 0}, &parent);
    box.SetSize({4, 0.5f});
    // The top of whatever is under x, if anything.
    auto top = [&](float x) -> std::optional<float> {
        const RaycastHit2D hit = physics().Raycast({x, 20}, kDown, 40);
        return hit ? std::optional(hit.point.y) : std::nullopt;
    };
    // On a miss, value_or gives -1, which fails the comparison instead of reading an empty
    // optional.
    EXPECT_NEAR(top(0).value_or(-1), 0.25f, 1e-4f);

    box.transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(top(0));
    EXPECT_NEAR(top(10).value_or(-1), 0.25f, 1e-4f);

    // Back onto the parent at the world origin, so the parent's move alone carries the box to x =
    // -10.
    box.transform().SetLocalPosition({0, 0, 0});
    parent.transform().SetPosition({-10, 0, 0});  // the box follows its parent
    EXPECT_FALSE(top(10));
    EXPECT_NEAR(top(-10).value_or(-1), 0.25f, 1e-4f);

    parent.transform().SetLocalEulerAngles({0, 0, 90});  // upright now: 0.5 wide, 4 high
    EXPECT_NEAR(top(-10).value_or(-1), 2, 1e-4f);
    // Upright, the box reaches only 0.25 to each side, to x = -10.25.
    EXPECT_FALSE(top(-10.6f));

    parent.transform().SetLocalScale({1, 3, 1});  // the parent's y is the world's x: 1.5 wide
    // Half the width is now 0.75, so the box reaches x = -10.75. The top stays at 2, as the box's
    // length lies along the parent's unscaled x.
    EXPECT_NEAR(top(-10.6f).value_or(-1), 2, 1e-4f);

    box.SetSize({1, 1});  // 1 high, 3 wide
    // Three wide about x = -10 reaches -11.5, and one high puts the top at 0.5.
    EXPECT_NEAR(top(-11.4f).value_or(-1), 0.5f, 1e-4f);
}

TEST_F(RaycastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    Node& parent = world.CreateNode("Parent");
    auto& child = Place<BoxCollider2D>("Child", {0, 0, 0}, &parent);
    auto& disabled = Place<BoxCollider2D>("Disabled", {0, 0, 1});
    auto& doomed = Place<BoxCollider2D>("Doomed", {0, 0, 2});
    disabled.SetEnabled(false);
    EXPECT_EQ(Names(Down(0)), (Strings{"Child", "Doomed"}));

    // The child itself stays active, but an inactive parent takes it out of queries.
    parent.SetActive(false);
    const RaycastHit2D kept = physics().Raycast({0, 5}, kDown, 10);
    EXPECT_EQ(kept.node()->name(), "Doomed");
    doomed.node().Destroy();  // not hit from now on, though it lives to the end of the frame
    EXPECT_EQ(Names(Down(0)), Strings{});
    Frames(1);
    // The hit was taken while the node lived. Once the frame has removed the node, the hit turns
    // false and its node null rather than dangling.
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.node(), nullptr);

    parent.SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_EQ(Names(Down(0)), (Strings{"Child", "Disabled"}));
    EXPECT_EQ(physics().OverlapPoint({0, 0}), &child);
}

TEST_F(RaycastTest, LongAndUnlimitedRaysReachFarColliders) {
    Place<BoxCollider2D>("Far", {0, -400, 0});
    // The top edge is at -399.5, so the distance is 5 + 399.5.
    EXPECT_NEAR(physics().Raycast({0, 5}, kDown, INFINITY).distance, 404.5f, 1e-2f);
    // A direction of length 20 does not stretch the ray: the fraction is still taken of 500 units.
    EXPECT_NEAR(physics().Raycast({0, 5}, {0, -20}, 500).fraction, 404.5f / 500, 1e-4f);
    EXPECT_FALSE(physics().Raycast({0, 5}, kDown, 400));
}

TEST_F(RaycastTest, CollidersKeptAcrossAnUnloadSurviveIt) {
    engine::Scene& room = world.CreateScene("Room");
    Node& kept = world.CreateNodeInScene("Kept", room);
    kept.AddComponent<BoxCollider2D>();
    Node& left = world.CreateNodeInScene("Left", room);
    left.transform().SetPosition({0, 0, 1});
    left.AddComponent<BoxCollider2D>();
    world.MarkLoaded(room);
    EXPECT_EQ(Names(Down(0)), (Strings{"Kept", "Left"}));

    // Must come before the unload, which removes the nodes still in the room.
    world.DontDestroyOnLoad(kept);
    world.UnloadScene(room);
    EXPECT_EQ(Names(Down(0)), Strings{"Kept"});
    kept.transform().SetPosition({3, 0, 0});  // still follows its node in its new scene
    EXPECT_EQ(Names(Down(3)), Strings{"Kept"});
}

}  // namespace
