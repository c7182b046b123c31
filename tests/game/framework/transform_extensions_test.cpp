/*
 * Checks the TransformExtensions helpers on a child whose parent is moved, scaled and turned, so
 * that a helper working in the wrong space gives a visibly wrong number. A table drives the
 * setters, translations and scalings: each row applies one helper, reads the transform back in one
 * space and compares it with a vector worked out by hand. The child's local values are put back
 * before each row, so rows do not depend on their order. Two smaller tests cover swinging a node
 * around a point and listing child transforms.
 */
#include "game/framework/transform_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Transform;
using engine::Vec3;
using game::TransformExtensions;

// Compares each component within 1e-4, because values that pass through the parent's rotation and
// scale pick up rounding. Angles are compared as plain numbers with no wrapping, so 360 does not
// match 0.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-4f && std::abs(arg.y - expected.y) < 1e-4f &&
           std::abs(arg.z - expected.z) < 1e-4f;
}

// A child at local (1, 2, 3), scale (2, 3, 4), angles (0, 0, 10) under a parent at (10, 20, 30)
// scaled by 2 and turned 30 degrees, so world and local values differ.
class TransformExtensionsTest : public testing_support::WorldTest {
protected:
    // The child ends up at world (9.732, 24.464, 36). Its local (1, 2, 3) doubles to (2, 4, 6),
    // the 30 degree turn makes that (-0.268, 4.464, 6), and the parent's position is added. Its
    // world z angle is 30 + 10 = 40.
    TransformExtensionsTest() {
        parent.transform().SetPosition({10, 20, 30});
        parent.transform().SetLocalScale({2, 2, 2});
        parent.transform().SetLocalEulerAngles({0, 0, 30});
        // Parenting comes before the local values are set, so they hold relative to the parent
        // whatever the child had before.
        child.SetParent(&parent, false);
        child.transform().SetLocalPosition({1, 2, 3});
        child.transform().SetLocalScale({2, 3, 4});
        child.transform().SetLocalEulerAngles({0, 0, 10});
    }

    // The nodes are made by member initialisers, so both exist when the constructor body runs. The
    // world they are made in belongs to the base class, which is built earlier still.
    engine::Node& parent = world.CreateNode("Parent");
    engine::Node& child = world.CreateNode("Child");
};

TEST_F(TransformExtensionsTest, SettersChangeOnlyTheirComponents) {
    struct Row {
        const char* name;
        std::function<void(Transform&)> apply;
        // Chooses the space and the property that are checked. A row may write in one space and
        // read in the other, as the two z rotation rows do.
        std::function<Vec3(const Transform&)> read;
        Vec3 expected;
    };
    auto worldPos = [](const Transform& t) { return t.position(); };
    auto local = [](const Transform& t) { return t.localPosition(); };
    auto scale = [](const Transform& t) { return t.localScale(); };
    auto euler = [](const Transform& t) { return t.eulerAngles(); };
    auto localEuler = [](const Transform& t) { return t.localEulerAngles(); };
    // Taken once, before any row runs. It stays valid for every row because the parent never moves
    // and the loop puts the child's local values back.
    const Vec3 start = child.transform().position();
    // Each expected vector also holds the components that must stay as they were. The rotation
    // rows include the parent's 30 degrees: world z 45 reads back as local 45 - 30 = 15, and local
    // z 45 as world 45 + 30 = 75. Setting world x or y to 20 must leave world z at 40. The ScaleBy
    // rows multiply what is there, so a factor of 2 turns scale (2, 3, 4) into (4, 6, 8).
    const std::vector<Row> rows = {
        {"SetX",
         [](Transform& t) { TransformExtensions::SetX(t, 5); },
         worldPos,
         {5, start.y, start.z}},
        {"SetY",
         [](Transform& t) { TransformExtensions::SetY(t, 5); },
         worldPos,
         {start.x, 5, start.z}},
        {"SetZ",
         [](Transform& t) { TransformExtensions::SetZ(t, 5); },
         worldPos,
         {start.x, start.y, 5}},
        {"SetXY",
         [](Transform& t) { TransformExtensions::SetXY(t, 5, 6); },
         worldPos,
         {5, 6, start.z}},
        {"SetXZ",
         [](Transform& t) { TransformExtensions::SetXZ(t, 5, 6); },
         worldPos,
         {5, start.y, 6}},
        {"SetYZ",
         [](Transform& t) { TransformExtensions::SetYZ(t, 5, 6); },
         worldPos,
         {start.x, 5, 6}},
        {"SetLocalX", [](Transform& t) { TransformExtensions::SetLocalX(t, 5); }, local, {5, 2, 3}},
        {"SetLocalY", [](Transform& t) { TransformExtensions::SetLocalY(t, 5); }, local, {1, 5, 3}},
        {"SetLocalZ", [](Transform& t) { TransformExtensions::SetLocalZ(t, 5); }, local, {1, 2, 5}},
        {"SetLocalXY",
         [](Transform& t) { TransformExtensions::SetLocalXY(t, 5, 6); },
         local,
         {5, 6, 3}},
        {"SetLocalXZ",
         [](Transform& t) { TransformExtensions::SetLocalXZ(t, 5, 6); },
         local,
         {5, 2, 6}},
        {"SetLocalYZ",
         [](Transform& t) { TransformExtensions::SetLocalYZ(t, 5, 6); },
         local,
         {1, 5, 6}},
        {"SetScaleX", [](Transform& t) { TransformExtensions::SetScaleX(t, 5); }, scale, {5, 3, 4}},
        {"SetScaleY", [](Transform& t) { TransformExtensions::SetScaleY(t, 5); }, scale, {2, 5, 4}},
        {"SetScaleZ", [](Transform& t) { TransformExtensions::SetScaleZ(t, 5); }, scale, {2, 3, 5}},
        {"SetScaleXY two",
         [](Transform& t) { TransformExtensions::SetScaleXY(t, 5, 6); },
         scale,
         {5, 6, 4}},
        {"SetScaleXY one",
         [](Transform& t) { TransformExtensions::SetScaleXY(t, 5); },
         scale,
         {5, 5, 4}},
        {"SetScale one",
         [](Transform& t) { TransformExtensions::SetScale(t, 5); },
         scale,
         {5, 5, 5}},
        {"SetScale three",
         [](Transform& t) { TransformExtensions::SetScale(t, 5, 6, 7); },
         scale,
         {5, 6, 7}},
        {"SetRotationZ is the world angle",
         [](Transform& t) { TransformExtensions::SetRotationZ(t, 45); },
         localEuler,
         {0, 0, 15}},
        {"SetRotationX",
         [](Transform& t) { TransformExtensions::SetRotationX(t, 20); },
         euler,
         {20, 0, 40}},
        {"SetRotationY",
         [](Transform& t) { TransformExtensions::SetRotationY(t, 20); },
         euler,
         {0, 20, 40}},
        {"SetLocalRotationZ",
         [](Transform& t) { TransformExtensions::SetLocalRotationZ(t, 45); },
         euler,
         {0, 0, 75}},
        {"SetLocalRotationX",
         [](Transform& t) { TransformExtensions::SetLocalRotationX(t, 5); },
         localEuler,
         {5, 0, 10}},
        {"SetLocalRotationY",
         [](Transform& t) { TransformExtensions::SetLocalRotationY(t, 5); },
         localEuler,
         {0, 5, 10}},
        {"TranslateX", [](Transform& t) { TransformExtensions::TranslateX(t, 1); }, worldPos,
         start + Vec3{1, 0, 0}},
        {"TranslateY", [](Transform& t) { TransformExtensions::TranslateY(t, 1); }, worldPos,
         start + Vec3{0, 1, 0}},
        {"TranslateZ", [](Transform& t) { TransformExtensions::TranslateZ(t, 1); }, worldPos,
         start + Vec3{0, 0, 1}},
        {"TranslateXY", [](Transform& t) { TransformExtensions::TranslateXY(t, 1, 2); }, worldPos,
         start + Vec3{1, 2, 0}},
        {"ScaleByX", [](Transform& t) { TransformExtensions::ScaleByX(t, 2); }, scale, {4, 3, 4}},
        {"ScaleByY", [](Transform& t) { TransformExtensions::ScaleByY(t, 2); }, scale, {2, 6, 4}},
        {"ScaleByZ", [](Transform& t) { TransformExtensions::ScaleByZ(t, 2); }, scale, {2, 3, 8}},
        {"ScaleByXY two",
         [](Transform& t) { TransformExtensions::ScaleByXY(t, 2, 3); },
         scale,
         {4, 9, 4}},
        {"ScaleByXY one",
         [](Transform& t) { TransformExtensions::ScaleByXY(t, 2); },
         scale,
         {4, 6, 4}},
        {"ScaleBy", [](Transform& t) { TransformExtensions::ScaleBy(t, 2); }, scale, {4, 6, 8}},
    };
    for (const Row& row : rows) {
        // Puts the row's name into a failure message. The check is an EXPECT, so the remaining
        // rows still run after one fails.
        SCOPED_TRACE(row.name);
        // All three local properties are restored, not just the one the last row changed;
        // otherwise a rotation or scale would leak into the next row.
        child.transform().SetLocalPosition({1, 2, 3});
        child.transform().SetLocalScale({2, 3, 4});
        child.transform().SetLocalEulerAngles({0, 0, 10});
        row.apply(child.transform());
        EXPECT_THAT(row.read(child.transform()), Near(row.expected));
    }
}

TEST_F(TransformExtensionsTest, RotateAroundZSwingsThePositionAndTurnsTheNode) {
    // This node has no parent, so its world and local values are the same.
    engine::Node& free = world.CreateNode("Free");
    free.transform().SetPosition({3, 1, -2});
    // The offset from the pivot is (2, 0) in the plane. A quarter turn makes it (0, 2), which
    // lands at (1, 3). The node keeps its own z of -2; the pivot's z of 0 plays no part.
    TransformExtensions::RotateAroundZ(free.transform(), {1, 1, 0}, 90);
    EXPECT_THAT(free.transform().position(), Near(Vec3{1, 3, -2}));
    EXPECT_NEAR(free.transform().eulerAngles().z, 90, 1e-4f);
}

TEST_F(TransformExtensionsTest, GetChildrenListsTheChildTransformsInOrder) {
    // Attached after the fixture's child, so the expected list is in the order of attachment.
    engine::Node& second = world.CreateNode("Second", &parent);
    EXPECT_THAT(TransformExtensions::GetChildren(parent.transform()),
                testing::ElementsAre(&child.transform(), &second.transform()));
    // A node without children gives an empty list.
    EXPECT_TRUE(TransformExtensions::GetChildren(child.transform()).empty());
}

}  // namespace
