// Draw order along the containment tree after nested drops: what rests in something is drawn in
// front of it, all the way down, and moves with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/draw_list.h"
#include "tests/game/rooms/room_test.h"

namespace game::fixtures {
namespace {

class DrawOrderTest : public RoomTest {
protected:
    // Where the item's body is in the frame's draw list (later is in front).
    [[nodiscard]] size_t DrawnAt(const std::string& name) const {
        const engine::Renderer* body =
            item(name).node().Find("Body")->GetComponent<engine::SpriteRenderer>();
        const std::vector<engine::DrawItem> list = engine::CollectDrawList(world);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].renderer.get() == body) return i;
        ADD_FAILURE() << name << " is not drawn";
        return 0;
    }
    // Each one is drawn in front of the one before it.
    void ExpectFrontToBack(const std::vector<std::string>& backToFront) const {
        for (size_t i = 1; i < backToFront.size(); ++i)
            EXPECT_LT(DrawnAt(backToFront[i - 1]), DrawnAt(backToFront[i]))
                << backToFront[i] << " should be in front of " << backToFront[i - 1];
    }
    [[nodiscard]] float Z(const std::string& name) const {
        return item(name).transform().position().z;
    }
};

TEST_F(DrawOrderTest, NestedDropsAreDrawnInFrontOfWhatHoldsThem) {
    DropAt(item("Box"), {-3.8f, 3});  // onto the table
    Settle();
    DropAt(item("Cup"), {-3.8f, 3});  // into the box on the table
    Settle();
    ASSERT_EQ(ContainerName(item("Box")), "Table");
    ASSERT_EQ(ContainerName(item("Cup")), "Box");

    ExpectFrontToBack({"Floor", "Table", "Box", "Cup"});
    // The box and the book share the table's first two ranks; the cup is the box's first.
    EXPECT_NEAR(Z("Box") + Z("Book"), 2 * Z("Table") - 0.003f, 1e-6f);
    EXPECT_FLOAT_EQ(Z("Cup"), Z("Box") - 0.001f);
    EXPECT_EQ(item("Cup").node().parent(), &item("Box").node());
    EXPECT_EQ(item("Box").node().parent(), &item("Table").node());
    EXPECT_EQ(item("Table").node().parent(), &item("Floor").node());
}

TEST_F(DrawOrderTest, AContainerMovedWithItsContentsKeepsThemInFront) {
    DropAt(item("Box"), {-3.8f, 3});
    Settle();
    DropAt(item("Cup"), {-3.8f, 3});
    Settle();
    DropAt(item("Box"), {-9, 2});  // the box, cup and all, onto the floor
    Settle();
    ASSERT_EQ(ContainerName(item("Box")), "Floor");
    EXPECT_EQ(ContainerName(item("Cup")), "Box");
    EXPECT_NEAR(item("Cup").transform().position().x, -9, 1e-4f);
    ExpectFrontToBack({"Floor", "Box", "Cup"});
    EXPECT_FLOAT_EQ(Z("Cup"), Z("Box") - 0.001f);
}

TEST_F(DrawOrderTest, OnAFloorLowerItemsAreInFrontOfHigherOnes) {
    Item& floor = item("Floor");
    Item& toy = item("Toy");
    Item& crate = item("Crate");
    crate.transform().SetPosition({10, -2, 0});  // resting higher than the toy
    room().SortRoom();
    EXPECT_LT(toy.transform().position().z, crate.transform().position().z);
    EXPECT_LT(crate.transform().position().z, floor.transform().position().z);
}

TEST_F(DrawOrderTest, AnItemHeldOverAClosedContainerIsDrawnInFrontUntilItLands) {
    Item& toy = item("Toy");
    DropAt(toy, {14, 1});  // over the cabinet, closed
    Frames(1);
    const size_t cabinet = DrawnAt("Cabinet");
    EXPECT_GT(DrawnAt("Toy"), cabinet);
    Settle();
    EXPECT_EQ(toy.node().GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder(), 0);
}

}  // namespace
}  // namespace game::fixtures
