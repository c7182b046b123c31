// Cutting outlines into triangles: every piece counter-clockwise, the pieces covering the outline.
#include "engine/physics/polygon_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::internal::Triangulate;

// Runs Triangulate over outlines and measures its pieces, which are index triples into the
// outline. This cross product is twice a triangle's signed area: positive for counter-clockwise
// corners, zero for collinear ones. The tests use the sign for winding and the sum for coverage.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST(PolygonTriangulationTest, PiecesAreCounterClockwiseAndCoverTheOutline) {
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
        float area;
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"U", {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}}, 6},
        {"L, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
        {"collinear point on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"four-pointed star",
         {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float area = 0;
        for (const auto& t : Triangulate(c.outline)) {
            const float twice = TwiceArea(c.outline[t[0]], c.outline[t[1]], c.outline[t[2]]);
            // Strictly greater, so a flat piece fails too, such as one cut from three points along
            // the same edge.
            EXPECT_GT(twice, 0);
            area += twice / 2;
        }
        // The U, for example, is 4 by 2 less a notch of 2 by 1, which leaves 6.
        EXPECT_NEAR(area, c.area, 1e-5f);
    }
}

TEST(PolygonTriangulationTest, OutlinesWithoutAreaGiveNoPieces) {
    EXPECT_TRUE(Triangulate(std::vector<Vec2>{}).empty());
    EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    // Four points are enough for a polygon, but on one line they enclose nothing.
    EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}

}  // namespace
