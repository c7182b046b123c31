/*
 * Checks the geometry behind UI images: fitting a shape into a box, cutting a texture into nine
 * slices, partial fills and repeated texture windows. The functions take plain sizes and return
 * quads or polygons, so no renderer or world is needed. Boxes and texture coordinates run from the
 * top-left with y down, while the window given to RepeatedUv has y up. Rects are compared field by
 * field; radial fills are judged by total area and rough position, which leaves the split into
 * polygons open.
 */
#include "engine/backend/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using FillMethod = engine::Image::FillMethod;
using engine::Rect;
using engine::UiPolygon;
using engine::UiQuad;
using engine::Vec2;

// Thirds and thirtieths have no exact float value, so results are compared within this margin, in
// box units and texture coordinates alike.
constexpr float kTolerance = 1e-4f;

// A failure is reported at these lines, not at the caller's, so loops over cases add a
// SCOPED_TRACE to tell which one it was.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// The shoelace formula: the cross products of neighbouring corners add up to twice the signed
// area, and the modulo closes the last edge. The unit square sums to 2 and gives 1. fabs drops the
// sign, so either winding will do; an empty polygon gives 0.
float Area(const UiPolygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Overlapping polygons count twice, so a region whose pieces overlap comes out larger than its
// share.
float TotalArea(const std::vector<UiPolygon>& polygons) {
    float sum = 0;
    for (const UiPolygon& p : polygons)
        sum += Area(p);
    return sum;
}

// The plain mean of the corners, not the true centre of area: a corner shared by two polygons
// counts twice and pulls the result its way. Good enough to tell one side of the box from the
// other. With no corners it returns a default Vec2 rather than dividing by zero.
Vec2 Centroid(const std::vector<UiPolygon>& polygons) {
    Vec2 sum;
    int count = 0;
    for (const UiPolygon& p : polygons) {
        for (const engine::UiVertex& v : p) {
            sum += v.position;
            ++count;
        }
    }
    return count ? sum / static_cast<float>(count) : Vec2{};
}

TEST(FitAspectTest, CentresTheLargestRectOfTheContentsShape) {
    // A square is limited by the height of 100, leaving 50 on each side. Below, a 2:1 shape is
    // limited by the width of 100, so it is 50 tall and starts at (200 - 50) / 2 = 75. A content
    // width of 0 has no shape to keep and gets the whole box.
    ExpectRectNear(engine::FitAspect({200, 100}, {50, 50}), {50, 0, 100, 100});
    ExpectRectNear(engine::FitAspect({100, 200}, {40, 20}), {0, 75, 100, 50});
    ExpectRectNear(engine::FitAspect({100, 200}, {0, 20}), {0, 0, 100, 200});
}

// A 30x30 texture with 10-pixel borders drawn with borders of 12 units.
std::vector<UiQuad> SliceIntoBox(Vec2 box) {
    return engine::NineSlice({30, 30}, {10, 10, 10, 10}, box, {12, 12, 12, 12});
}

TEST(NineSliceTest, CornersKeepTheirSizeWhateverTheBox) {
    const Vec2 boxes[] = {{100, 60}, {400, 30}, {24, 500}};
    for (Vec2 box : boxes) {
        SCOPED_TRACE(testing::Message() << box.x << "x" << box.y);
        const std::vector<UiQuad> quads = SliceIntoBox(box);
        // The borders take 24 units on each axis. The 400x30 box keeps a middle row 6 units tall,
        // but the one 24 wide has no middle column left, and quads without width are not returned:
        // 3 rows of 2.
        ASSERT_EQ(quads.size(), box.x > 24 && box.y > 24 ? 9u : 6u);
        const UiQuad& topLeft = quads.front();
        const UiQuad& bottomRight = quads.back();
        ExpectRectNear(topLeft.dest, {0, 0, 12, 12});
        // The texture is cut at its own border, 10 / 30, although the corner is drawn 12 units
        // wide.
        ExpectRectNear(topLeft.uv, {0, 0, 1.0f / 3, 1.0f / 3});
        ExpectRectNear(bottomRight.dest, {box.x - 12, box.y - 12, 12, 12});
        ExpectRectNear(bottomRight.uv, {2.0f / 3, 2.0f / 3, 1.0f / 3, 1.0f / 3});
    }
}

TEST(NineSliceTest, EdgesStretchAlongOneAxisAndTheCentreBoth) {
    const std::vector<UiQuad> quads = SliceIntoBox({100, 60});
    ASSERT_EQ(quads.size(), 9u);
    // Quads come row by row from the top-left. Between the borders remain 100 - 24 = 76 across and
    // 60 - 24 = 36 down.
    ExpectRectNear(quads[1].dest, {12, 0, 76, 12});   // top edge
    ExpectRectNear(quads[3].dest, {0, 12, 12, 36});   // left edge
    ExpectRectNear(quads[4].dest, {12, 12, 76, 36});  // centre
    // Stretched pieces sample from half a texel inside their cuts; edges keep their depth.
    ExpectRectNear(quads[4].uv, {10.5f / 30, 10.5f / 30, 9.0f / 30, 9.0f / 30});
    // Across, the piece runs from texel 10.5 to 19.5, 9 of 30, so linear filtering does not blend
    // in the corner beyond the cut. Down, it is not stretched and keeps the full 10.
    ExpectRectNear(quads[1].uv, {10.5f / 30, 0, 9.0f / 30, 10.0f / 30});
    ExpectRectNear(quads[3].uv, {0, 10.5f / 30, 10.0f / 30, 9.0f / 30});
}

TEST(NineSliceTest, ABoxSmallerThanItsBordersShrinksThemInProportion) {
    const std::vector<UiQuad> quads =
        engine::NineSlice({40, 40}, {10, 10, 30, 10}, {20, 100}, {10, 10, 30, 10});
    ASSERT_EQ(quads.size(), 6u);  // the middle column is gone
    // Left and right want 10 + 30 = 40 units in a box 20 wide, so both are halved to 5 and 15. The
    // height has room, so the top border stays 10.
    ExpectRectNear(quads[0].dest, {0, 0, 5, 10});
    ExpectRectNear(quads[1].dest, {5, 0, 15, 10});
    ExpectRectNear(quads[1].uv, {0.25f, 0, 0.75f, 0.25f});  // corners sample their own pixels
}

TEST(NineSliceTest, NoBordersIsOneStretchedQuad) {
    const std::vector<UiQuad> quads = engine::NineSlice({30, 30}, {}, {90, 40}, {});
    ASSERT_EQ(quads.size(), 1u);
    ExpectRectNear(quads[0].dest, {0, 0, 90, 40});
    // With no cuts there is no half-texel inset either: the whole texture is used.
    ExpectRectNear(quads[0].uv, {0, 0, 1, 1});
}

TEST(FilledRegionTest, LinearFillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect covered;  // in the 200x100 box, y down
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {0, 0, 100, 100}},
        {FillMethod::Horizontal, 1, 0.5f, {100, 0, 100, 100}},
        {FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 100}},
        {FillMethod::Vertical, 0, 0.3f, {0, 70, 200, 30}},  // from the bottom
        {FillMethod::Vertical, 1, 0.3f, {0, 0, 200, 30}},
        {FillMethod::Horizontal, 5, 1, {0, 0, 200, 100}},  // an unknown origin reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        const std::vector<UiPolygon> region =
            engine::FilledRegion(c.method, c.origin, true, c.amount, {200, 100});
        ASSERT_EQ(region.size(), 1u);
        ASSERT_EQ(region[0].size(), 4u);
        // Relies on the order of the corners: 0 is the top-left and 2 the bottom-right. The
        // vertical fill of 0.3 from the bottom covers 30 of 100 units, so its corner 0 is at y 70.
        ExpectRectNear({region[0][0].position.x, region[0][0].position.y,
                        region[0][2].position.x - region[0][0].position.x,
                        region[0][2].position.y - region[0][0].position.y},
                       c.covered);
        for (const engine::UiVertex& v : region[0]) {  // the texture follows the box
            // A part-filled image shows the matching part of the texture, not the whole of it
            // squeezed: halfway across the box u is 0.5.
            EXPECT_NEAR(v.uv.x * 200, v.position.x, kTolerance);
            EXPECT_NEAR(v.uv.y * 100, v.position.y, kTolerance);
        }
    }
}

TEST(FilledRegionTest, NothingFilledIsNothingDrawn) {
    // An empty list, not polygons without area.
    EXPECT_TRUE(engine::FilledRegion(FillMethod::Horizontal, 0, true, 0, {10, 10}).empty());
    EXPECT_TRUE(engine::FilledRegion(FillMethod::Radial360, 0, true, 0, {10, 10}).empty());
}

TEST(FilledRegionTest, RadialFillsCoverTheirShareOnTheirSide) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;     // of the unit square
        Vec2 centroid;  // roughly where it is, y down; (-1, -1) not checked
    };
    const Case cases[] = {
        {FillMethod::Radial360, 0, true, 1, 1, {0.5f, 0.5f}},
        {FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.3f, 0.5f}},    // bottom, over the left
        {FillMethod::Radial360, 0, false, 0.5f, 0.5f, {0.7f, 0.5f}},   // bottom, over the right
        {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.7f, 0.5f}},    // top, over the right
        {FillMethod::Radial360, 1, true, 0.25f, 0.25f, {0.3f, 0.3f}},  // left, up
        {FillMethod::Radial360, 0, true, 0.75f, 0.75f, {-1, -1}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.3f, 0.5f}},  // bottom edge, left half
        {FillMethod::Radial180, 0, false, 0.5f, 0.5f, {0.7f, 0.5f}},
        {FillMethod::Radial180, 3, true, 1, 1, {-1, -1}},
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.4f, 0.35f}},  // bottom-left, the upper part
        {FillMethod::Radial90, 2, false, 1, 1, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        const std::vector<UiPolygon> region =
            engine::FilledRegion(c.method, c.origin, c.clockwise, c.amount, {1, 1});
        // The box is the unit square, so the area equals the filled share.
        EXPECT_NEAR(TotalArea(region), c.area, 1e-3f);
        if (c.centroid.x >= 0) {
            const Vec2 centroid = Centroid(region);
            // The margin is wide because the corner mean depends on how the region is split, yet
            // it still separates the sides: 0.3 accepts 0.18 to 0.42, 0.7 accepts 0.58 to 0.82.
            EXPECT_NEAR(centroid.x, c.centroid.x, 0.12f);
            EXPECT_NEAR(centroid.y, c.centroid.y, 0.12f);
        }
    }
}

TEST(RepeatedUvTest, AWindowInsideTheTextureIsOneQuad) {
    struct Case {
        Rect window;  // y up
        Rect uv;      // y down
    };
    // The window's y is turned over: a window from 0 to 0.5 counted from the bottom starts at 1 -
    // 0.5 = 0.5 counted from the top. A negative width runs backwards from x = 1 and stays
    // negative in the quad, which mirrors the image.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 1, 1}},
        {{0.25f, 0, 0.5f, 1}, {0.25f, 0, 0.5f, 1}},
        {{0, 0, 1, 0.5f}, {0, 0.5f, 1, 0.5f}},  // the bottom half
        {{1, 0, -1, 1}, {1, 0, -1, 1}},         // mirrored
    };
    for (const Case& c : cases) {
        const std::vector<UiQuad> quads = engine::RepeatedUv(c.window, {80, 40});
        ASSERT_EQ(quads.size(), 1u);
        ExpectRectNear(quads[0].dest, {0, 0, 80, 40});
        ExpectRectNear(quads[0].uv, c.uv);
    }
}

TEST(RepeatedUvTest, AWiderWindowRepeatsTheTexture) {
    const std::vector<UiQuad> quads = engine::RepeatedUv({0, 0, 2, 1}, {80, 40});
    ASSERT_EQ(quads.size(), 2u);
    // Two repeats share the 80 units, 40 each, and both show the whole texture.
    ExpectRectNear(quads[0].dest, {0, 0, 40, 40});
    ExpectRectNear(quads[1].dest, {40, 0, 40, 40});
    for (const UiQuad& q : quads)
        ExpectRectNear(q.uv, {0, 0, 1, 1});

    // A thousand repeats are cut to kMaxRepeats, which bounds the quads one image can ask for. A
    // window of no width yields none at all.
    EXPECT_EQ(engine::RepeatedUv({0, 0, 1000, 1}, {80, 40}).size(),
              static_cast<size_t>(engine::kMaxRepeats));
    EXPECT_TRUE(engine::RepeatedUv({0, 0, 0, 1}, {80, 40}).empty());
}

}  // namespace
