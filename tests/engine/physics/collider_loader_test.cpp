// Colliders read their designer fields from scene files, and a loaded shape is what queries hit.

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/scene_load_error.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/component_loading.h"

namespace {

using engine::Vec2;

// Loads a component from JSON text into the fixture's world and casts the result to the type the
// test names, so C and the type string must agree. The first test checks the getters, then queries
// the physics system to see that the loaded fields shaped the collider. The second expects loading
// to throw.
class ColliderLoaderTest : public physics_testing::PhysicsTest {
protected:
    template <class C>
    C& Load(const std::string& type, const char* fields) {
        return static_cast<C&>(testing_support::LoadComponent(world, type, fields));
    }
};

TEST_F(ColliderLoaderTest, EachColliderReadsItsFields) {
    auto& box = Load<engine::BoxCollider2D>(
        "BoxCollider2D", R"({"size": [4, 0.5], "offset": [1, 2], "isTrigger": true})");
    EXPECT_EQ(box.size(), (Vec2{4, 0.5f}));
    EXPECT_EQ(box.offset(), (Vec2{1, 2}));
    EXPECT_TRUE(box.isTrigger());
    // Offset (1, 2) and size (4, 0.5) span x -1..3 and y 1.75..2.25, so this point is hit only if
    // both fields took effect.
    EXPECT_EQ(physics().OverlapPoint({2.9f, 2.2f}), &box);

    auto& circle = Load<engine::CircleCollider2D>("CircleCollider2D", R"({"radius": 2})");
    EXPECT_EQ(circle.radius(), 2);
    EXPECT_FALSE(circle.isTrigger());

    auto& polygon = Load<engine::PolygonCollider2D>(
        "PolygonCollider2D", R"({"points": [[0, 0], [3, 0], [0, 3]], "offset": [10, 0]})");
    EXPECT_EQ(polygon.points().size(), 3u);
    // The offset moves the triangle's corners to (10, 0), (13, 0) and (10, 3).
    EXPECT_EQ(physics().OverlapPoint({11, 1}), &polygon);
}

TEST_F(ColliderLoaderTest, UnknownAndMistypedFieldsAreErrors) {
    EXPECT_THROW(Load<engine::BoxCollider2D>("BoxCollider2D", R"({"radius": 1})"),
                 engine::SceneLoadError);
    EXPECT_THROW(Load<engine::CircleCollider2D>("CircleCollider2D", R"({"radius": "big"})"),
                 engine::SceneLoadError);
}

}  // namespace
