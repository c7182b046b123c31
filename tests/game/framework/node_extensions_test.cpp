/*
 * Checks how instances are made from a template and how operations on a node's children behave in
 * a live world. The creation tests compare where an instance ends up with where its component was
 * when it woke, so placement has to be settled before waking. The child tests give one parent the
 * children A, B and C, whose probes write to a shared journal from which the order of disabling
 * and destroying is read. The last test joins renderer rectangles across that same small tree.
 */
#include "game/framework/node_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "tests/game/framework/template_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec3;
using framework_test::PoolTestPiece;
using game::NodeExtensions;
using testing::ElementsAre;

// Allows 1e-4 on each axis, because combining parent and child transforms leaves rounding errors
// that an exact comparison would trip over.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-4f && std::abs(arg.y - expected.y) < 1e-4f &&
           std::abs(arg.z - expected.z) < 1e-4f;
}

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes "name off" and "name gone" into a journal when disabled and destroyed; shares the
// journal, since the world's tear-down outlives the test's members.
class OrderProbe : public engine::Component {
public:
    OrderProbe(Journal journal, std::string name)
        : _journal(std::move(journal)), _name(std::move(name)) {}

protected:
    void OnDisable() override { _journal->push_back(_name + " off"); }
    void OnDestroy() override { _journal->push_back(_name + " gone"); }

private:
    Journal _journal;
    std::string _name;
};

// A renderer covering a fixed world rectangle.
class BoxRenderer : public engine::Renderer {
public:
    // The box ignores the node's transform, so the expected bounds can be worked out from the
    // given rectangles alone.
    explicit BoxRenderer(Rect box) : _box(box) {}
    [[nodiscard]] std::optional<Rect> worldBounds() const override { return _box; }

private:
    Rect _box;
};

// pool_test/piece sits at (1, 2, -1), turned 30 degrees, scaled 2. The parent is at (10, 0, 0)
// and the target at (3, 4, 0), turned 10 degrees.
class NodeExtensionsTest : public framework_test::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        piece = Load("pool_test/piece");
        parent.transform().SetPosition({10, 0, 0});
        target.transform().SetPosition({3, 4, 0});
        target.transform().SetLocalEulerAngles({0, 0, 10});
    }

    engine::Template piece;
    // The world belongs to the base class and is already built when these initializers run.
    Node& parent = world.CreateNode("Parent");
    Node& target = world.CreateNode("Target");
};

TEST_F(NodeExtensionsTest, CreatePlacesTheInstanceAndItWakesWhereItEndsUp) {
    // Each creation is held as a function so that it runs inside the loop, under its own trace
    // name, and not while the table is being built.
    struct Row {
        const char* name;
        std::function<Node*()> create;
        Node* parent;
        Vec3 position;  // world
        float angle;    // world, about z
    };
    // Used as a local placement under the parent at (10, 0, 0), the template's (1, 2, -1) becomes
    // (11, 2, -1); keeping the world placement leaves it at (1, 2, -1). Relative to the target,
    // positions and angles are added: (3 + 1, 4 + 2, 0 - 1) = (4, 6, -1) and 10 + 30 = 40 degrees.
    // The target's turn does not rotate the offset, or the result would be near (3.64, 6.14, -1).
    const std::vector<Row> rows = {
        {"at the template's placement",
         [&] { return NodeExtensions::Create(world, piece); },
         nullptr,
         {1, 2, -1},
         30},
        {"under a parent, template placement local",
         [&] { return NodeExtensions::Create(piece, parent); },
         &parent,
         {11, 2, -1},
         30},
        {"under a parent keeping the world placement",
         [&] { return NodeExtensions::Create(piece, parent, true); },
         &parent,
         {1, 2, -1},
         30},
        {"under a parent with local placement",
         [&] { return NodeExtensions::Create(piece, parent, false); },
         &parent,
         {11, 2, -1},
         30},
        {"at a position and rotation",
         [&] {
             // The given values replace the template's and are not added to them, so the angle is
             // 90 and not 120.
             return NodeExtensions::Create(world, piece, {5, 5, 0}, {0, 0, 90});
         },
         nullptr,
         {5, 5, 0},
         90},
        {"relative to a target",
         [&] { return NodeExtensions::CreateRelative(world, piece, &target); },
         nullptr,
         {4, 6, -1},
         40},
        {"relative to no target",
         [&] { return NodeExtensions::CreateRelative(world, piece, nullptr); },
         nullptr,
         {1, 2, -1},
         30},
        {"offset",
         [&] {
             // A bare offset is added to the template's position, (1 + 1, 2 - 1, -1 + 0) = (2, 1,
             // -1), and the rotation stays at 30.
             return NodeExtensions::CreateRelative(world, piece, Vec3{1, -1, 0});
         },
         nullptr,
         {2, 1, -1},
         30},
        {"relative local",
         [&] { return NodeExtensions::CreateRelativeLocal(piece, parent); },
         &parent,
         {11, 2, -1},
         30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* made = row.create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), row.parent);
        EXPECT_THAT(made->transform().position(), Near(row.position));
        EXPECT_NEAR(made->transform().eulerAngles().z, row.angle, 1e-4f);
        auto* component = made->GetComponent<PoolTestPiece>();
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->awoken);
        // An instance woken first and moved afterwards would have recorded another position, such
        // as (1, 2, -1) where the parent rows expect (11, 2, -1).
        EXPECT_THAT(component->awakePosition, Near(row.position));
    }
}

TEST_F(NodeExtensionsTest, AnEmptyTemplateCreatesNothing) {
    testing_support::LogCapture log;
    const engine::Template none;
    EXPECT_EQ(NodeExtensions::Create(world, none), nullptr);
    EXPECT_EQ(NodeExtensions::Create(none, parent), nullptr);
    EXPECT_EQ(NodeExtensions::CreateRelative(world, none, &target), nullptr);
    EXPECT_EQ(NodeExtensions::CreateRelative(world, none, Vec3{1, 1, 1}), nullptr);
    // The failed call with a parent must not leave a half-made node under it.
    EXPECT_EQ(parent.childCount(), 0);
}

// Member initializers run before the constructor body, so the parent and the journal both exist
// when the loop adds the children.
class NodeChildrenTest : public testing_support::WorldTest {
protected:
    NodeChildrenTest() {
        for (const char* name : {"A", "B", "C"})
            world.CreateNode(name, &parent).AddComponent<OrderProbe>(journal, name);
    }

    Node& parent = world.CreateNode("Parent");
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(NodeChildrenTest, DestroyChildrenGoesLastChildFirstAtTheEndOfTheFrame) {
    NodeExtensions::DestroyChildren(parent);
    // Destruction is only queued at this point; the children stay attached until the frame ends.
    EXPECT_EQ(parent.childCount(), 3);
    Frames();
    EXPECT_EQ(parent.childCount(), 0);
    // Each child is disabled and destroyed completely before the next one starts. Going from the
    // back also means that a removal does not shift the children still to come.
    EXPECT_THAT(*journal, ElementsAre("C off", "C gone", "B off", "B gone", "A off", "A gone"));
}

TEST_F(NodeChildrenTest, DestroyChildrenImmediateGoesLastChildFirstAtOnce) {
    NodeExtensions::DestroyChildrenImmediate(parent);
    // No frame has run, so the children must be gone when the call returns.
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_THAT(*journal, ElementsAre("C off", "C gone", "B off", "B gone", "A off", "A gone"));
}

TEST_F(NodeChildrenTest, SetActiveChildrenGoesLastChildFirst) {
    NodeExtensions::SetActiveChildren(parent, false);
    // There are no "gone" entries, because deactivated children still exist.
    EXPECT_THAT(*journal, ElementsAre("C off", "B off", "A off"));
    for (Node* child : parent.children())
        EXPECT_FALSE(child->activeSelf());
}

TEST_F(NodeChildrenTest, RendererBoundsJoinEnabledRenderersOnActiveNodes) {
    // With no renderer anywhere below the node, the result is a default Rect.
    EXPECT_EQ(NodeExtensions::GetRendererBounds(parent), Rect{});
    parent.AddComponent<BoxRenderer>(Rect{0, 0, 1, 1});
    parent.GetChild(0)->AddComponent<BoxRenderer>(Rect{2, 3, 1, 1});
    // Placed far away on purpose: if this disabled renderer or the one on the inactive node below
    // were counted, the joined box would grow by tens of units.
    parent.GetChild(1)->AddComponent<BoxRenderer>(Rect{-50, -50, 1, 1}).SetEnabled(false);
    parent.GetChild(2)->AddComponent<BoxRenderer>(Rect{50, 50, 1, 1});
    parent.GetChild(2)->SetActive(false);
    // Joining (0, 0) to (1, 1) with (2, 3) to (3, 4) spans (0, 0) to (3, 4), which is position 0,
    // 0 and size 3, 4.
    EXPECT_EQ(NodeExtensions::GetRendererBounds(parent), (Rect{0, 0, 3, 4}));
    EXPECT_EQ(NodeExtensions::CalculateBounds(*parent.GetChild(0)), (Rect{2, 3, 1, 1}));
}

}  // namespace
