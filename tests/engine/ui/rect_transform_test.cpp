/*
 * Checks where rectangles land, given their anchors, pivot, position and size delta, and how
 * points map back into them. Anchors are fractions of the parent's rectangle, the size delta is
 * added to the span between them, and the anchored position places the pivot. Rectangles are
 * computed on demand, so setters and screen changes show at once, while a node's own transform
 * follows when a frame lays the canvas out. Canvas rectangles are measured from the bottom left
 * with y up, screen rectangles from the top left with y down.
 */
#include "engine/ui/rect_transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

MATCHER_P(RectNear, expected, "") {
    constexpr float kTolerance = 1e-3f;
    // Compares field by field, so a shifted edge can't be hidden by a matching size.
    return std::fabs(arg.x - expected.x) < kTolerance &&
           std::fabs(arg.y - expected.y) < kTolerance &&
           std::fabs(arg.width - expected.width) < kTolerance &&
           std::fabs(arg.height - expected.height) < kTolerance;
}

MATCHER_P(VecNear, expected, "") {
    return engine::Vec2::Distance(arg, expected) < 1e-3f;
}

class RectTransformTest : public testing_support::UiTest {};

// One rectangle placed in the canvas, and where it lands in canvas units on a 1280x720 screen
// (canvas 1280x720) and on a 1920x1200 one (matching width: scale 1.5, canvas 1280x800).
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // x and y are the bottom-left corner, with y up.
    Rect at720, at800;
};

// Stretched with margins: the size is 1280 - 20 by 720 - 40, and centring that leaves 10 and 20 on
// each side. Column right of centre: x = 640 + 40, height 720 - 100 = 620, and y = 360 - 310 = 50.
// Only what hangs on the canvas height differs between the two columns of results.
const LayoutCase kLayoutCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {590, 335, 100, 50},
     {590, 375, 100, 50}},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {10, 20, 100, 50},
     {10, 20, 100, 50}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {1170, 650, 100, 50},
     {1170, 730, 100, 50}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {10, 20, 1260, 680},
     {10, 20, 1260, 760}},
    {"bottom bar",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 30},
     {0, 80},
     {0, 30, 1280, 80},
     {0, 30, 1280, 80}},
    {"pivot top-left at the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {100, 50},
     {640, 310, 100, 50},
     {640, 350, 100, 50}},
    {"column right of centre",
     {0.5f, 0},
     {0.5f, 1},
     {0, 0.5f},
     {40, 0},
     {200, -100},
     {680, 50, 200, 620},
     {680, 50, 200, 700}},
};

TEST_F(RectTransformTest, PlacesRectanglesByAnchorsAndPivotAtEachScreenSize) {
    std::vector<RectTransform*> rects;
    for (const LayoutCase& c : kLayoutCases) {
        auto& rect = world.CreateNode(c.name, &root()).AddComponent<RectTransform>();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        // Pointers are kept so that both checks run on the same nodes. Their order matches the
        // table, which check relies on.
        rects.push_back(&rect);
    }
    // The member pointer picks which of the two expected rectangles to read.
    auto check = [&](float scale, float screenHeight, Rect LayoutCase::*expected) {
        for (size_t i = 0; i < rects.size(); ++i) {
            const LayoutCase& c = kLayoutCases[i];
            const Rect e = c.*expected;
            SCOPED_TRACE(c.name);
            EXPECT_THAT(rects[i]->canvasRect(), RectNear(e));
            // The screen y of the top edge is measured from the top. For the centred case at scale
            // 1.5 it is 1200 - (375 + 50) * 1.5 = 562.5.
            EXPECT_THAT(rects[i]->screenRect(),
                        RectNear(Rect{e.x * scale, screenHeight - (e.y + e.height) * scale,
                                      e.width * scale, e.height * scale}));
            EXPECT_THAT(rects[i]->anchoredPosition(), VecNear(c.anchoredPosition));
        }
    };
    check(1, 720, &LayoutCase::at720);
    // The same nodes follow a change of screen size without being touched.
    engine::Screen::SetSize(1920, 1200);
    check(1.5f, 1200, &LayoutCase::at800);
    // The node's transform follows too, once the frame has laid the canvas out.
    Frames(1);
    // World positions are in pixels: the canvas centre (640, 400) times 1.5.
    const Vec3 centre = rects[0]->node().transform().position();
    EXPECT_THAT(centre.xy(), VecNear(Vec2{960, 600}));
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParents) {
    RectTransform& panel = AddRect(root(), "Panel", {100, 0}, {400, 200});
    auto& child = world.CreateNode("Child", &panel.node()).AddComponent<RectTransform>();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 0.5f});
    child.SetSizeDelta({-20, 0});
    // The panel covers x 540 to 940 and y 260 to 460. The child takes its full width less 20,
    // centred, so it starts at 550, and the lower half of its height.
    EXPECT_THAT(child.canvasRect(), RectNear(Rect{550, 260, 380, 100}));

    panel.SetSizeDelta({600, 200});
    // Moving the pivot keeps the anchored position, so the rectangle itself moves. The panel's
    // bottom-left corner is now at (740, 360), and the child starts 10 further right.
    panel.SetPivot({0, 0});
    EXPECT_THAT(child.canvasRect(), RectNear(Rect{750, 360, 580, 100}));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    auto& rect = world.CreateNode("Stretch", &root()).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The offsets are the distances of two corners from their anchors: 1280 - 10 - 30 = 1240 and
    // 720 - 20 - 40 = 660.
    EXPECT_THAT(rect.canvasRect(), RectNear(Rect{10, 20, 1240, 660}));
    EXPECT_THAT(rect.offsetMin(), VecNear(Vec2{10, 20}));
    EXPECT_THAT(rect.offsetMax(), VecNear(Vec2{-30, -40}));

    // Position and size delta both have to change for the bottom-left corner to stay. The height
    // becomes 720 - 20 - 100 = 600.
    rect.SetOffsetMax({0, -100});  // a top offset
    EXPECT_THAT(rect.canvasRect(), RectNear(Rect{10, 20, 1270, 600}));
    EXPECT_THAT(rect.offsetMin(), VecNear(Vec2{10, 20}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    auto& rect = world.CreateNode("Bar", &root()).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_THAT(rect.size(), VecNear(Vec2{200, 30}));
    // The anchors span half the canvas, 640, so a width of 200 needs a delta of 200 - 640 = -440.
    // Vertically they meet, and the delta is the height.
    EXPECT_THAT(rect.sizeDelta(), VecNear(Vec2{-440, 30}));
    EXPECT_EQ(rect.anchorMax(), (Vec2{0.5f, 0.5f}));
}

TEST_F(RectTransformTest, LocalPositionWrittenToTheTransformBecomesTheAnchoredPosition) {
    RectTransform& rect = AddRect(root(), "Box", {0, 0}, {100, 100});
    // Anchors and pivot are centred here, so the local position and the anchored position are the
    // same numbers, z included.
    rect.node().transform().SetLocalPosition({30, -40, 5});
    EXPECT_EQ(rect.anchoredPosition3D(), (Vec3{30, -40, 5}));

    // Reparenting with the world position kept lands on the same spot of the screen.
    RectTransform& panel = AddRect(root(), "Panel", {200, 100}, {300, 300});
    const Rect before = rect.screenRect();
    rect.node().SetParent(&panel.node(), true);
    EXPECT_THAT(rect.screenRect(), RectNear(before));
    // The box was at (30, -40) from the canvas centre and the panel is at (200, 100), so the
    // difference is what remains.
    EXPECT_THAT(rect.anchoredPosition(), VecNear(Vec2{-170, -140}));

    // A fresh rect transform keeps the node where it was put.
    engine::Node& placed = world.CreateNode("Placed", &root());
    // Must be set before the component is added, since the new rect transform takes its position
    // from the node.
    placed.transform().SetLocalPosition({-100, 50, 0});
    EXPECT_THAT(placed.AddComponent<RectTransform>().anchoredPosition(), VecNear(Vec2{-100, 50}));
}

TEST_F(RectTransformTest, ScreenPointHitsFollowScaleAndRotation) {
    RectTransform& rect = AddRect(root(), "Button", {0, 0}, {100, 40});
    struct Case {
        const char* name;
        Vec3 scale;
        float rotation;
        Vec2 inside, outside;  // canvas units from the centre
    };
    // The button reaches 50 by 20 from its centre. Doubled it reaches 100 by 40, and after a
    // quarter turn 20 by 50, which swaps the inside and outside points.
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, {45, 15}, {55, 0}},
        {"doubled", {2, 2, 1}, 0, {95, 35}, {105, 0}},
        {"quarter turn", {1, 1, 1}, 90, {15, 45}, {45, 15}},
        {"flipped", {-1, 1, 1}, 0, {-45, 15}, {55, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both scale and rotation are set in each round, so nothing carries over from the case
        // before.
        rect.node().transform().SetLocalScale(c.scale);
        rect.node().transform().SetLocalEulerAngles({0, 0, c.rotation});
        EXPECT_TRUE(rect.ContainsScreenPoint(ScreenAtCenter(c.inside)));
        EXPECT_FALSE(rect.ContainsScreenPoint(ScreenAtCenter(c.outside)));
    }
    // A scale of 0 can't be undone, so there is no local point to find and nothing to hit.
    rect.node().transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect.ContainsScreenPoint(ScreenAtCenter()));
    EXPECT_FALSE(rect.ScreenPointToLocalPoint(ScreenAtCenter()).has_value());
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectanglesSpace) {
    RectTransform& rect = AddRect(root(), "Box", {100, 50}, {200, 100});
    rect.node().transform().SetLocalScale({2, 2, 1});
    const std::optional<Vec2> local = rect.ScreenPointToLocalPoint(ScreenAtCenter({120, 70}));
    ASSERT_TRUE(local.has_value());
    // The point is (20, 20) from the box's centre in canvas units, and the scale of 2 halves that.
    EXPECT_THAT(*local, VecNear(Vec2{10, 10}));

    engine::Screen::SetSize(2560, 1440);  // scale 2: one canvas unit is two pixels
    EXPECT_THAT(rect.ScreenPointToWorldPoint({1280, 720}).xy(), VecNear(Vec2{1280, 720}));
    // ScreenAtCenter takes canvas units, so the same arguments give the same local point at the
    // new scale.
    EXPECT_THAT(*rect.ScreenPointToLocalPoint(ScreenAtCenter({120, 70})), VecNear(Vec2{10, 10}));
}

TEST_F(RectTransformTest, WorldCornersRunFromBottomLeftClockwise) {
    RectTransform& rect = AddRect(root(), "Box", {0, 0}, {100, 50});
    // The box spans 590 to 690 and 335 to 385. The order is bottom left, top left, top right,
    // bottom right.
    const auto corners = rect.worldCorners();
    EXPECT_THAT(corners[0].xy(), VecNear(Vec2{590, 335}));
    EXPECT_THAT(corners[1].xy(), VecNear(Vec2{590, 385}));
    EXPECT_THAT(corners[2].xy(), VecNear(Vec2{690, 385}));
    EXPECT_THAT(corners[3].xy(), VecNear(Vec2{690, 335}));
}

}  // namespace
