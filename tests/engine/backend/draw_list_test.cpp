// The headless draw list: the order renderers draw in and what each would draw.
#include "engine/backend/draw_list.h"

#include <gtest/gtest.h>

#include "engine/backend/headless_backend.h"
#include "engine/render/line_renderer.h"
#include "tests/engine/backend/draw_order_cases.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::DrawItem;
using engine::Rect;

class DrawListTest : public render_test::RenderTest {};

// Keeps the list's back-to-front order but drops lines and empty items, so a result can be
// compared with a plain list of sprite names.
std::vector<std::string> SpriteOrder(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Sprite) names.push_back(item.sprite);
    return names;
}

TEST_F(DrawListTest, OrderBySortingOrderThenDepthThenHierarchy) {
    for (const auto& c : backend_test::DrawOrderCases()) {
        // A fresh world for each case, or the sprites of the earlier cases would turn up in its
        // list.
        engine::World caseWorld;
        backend_test::Place(caseWorld, c, 0, 0);
        // In the parent case red ends up at z 1 + -2 = -1 and green at -1.5, so green has the
        // smaller z and comes last, in front.
        EXPECT_EQ(SpriteOrder(engine::CollectDrawList(caseWorld)), c.order) << c.what;
    }
}

TEST_F(DrawListTest, PresentRecordsWhatEachItemDraws) {
    auto& sprite = Make<engine::SpriteRenderer>("Sprite", {2, 1, 0});
    sprite.SetSprite("fixture/standing");  // 2 x 2 units, pivot bottom-centre
    sprite.SetColor({1, 0.5f, 0, 0.25f});
    sprite.SetFlipX(true);
    sprite.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    auto& line = Make<engine::LineRenderer>("Line");
    line.SetPoints({{0, 0}, {1, 0}});
    line.SetWidth(0.5f);
    line.SetColor({0, 0, 1, 1});
    // Order 1 moves the line to the end of the list, behind the renderer made after it, which
    // stays at the default order.
    line.SetSortingOrder(1);
    // A renderer with no sprite still takes a place in the list, as an item of kind Nothing.
    Make<engine::SpriteRenderer>("Nothing yet");

    engine::HeadlessBackend backend;
    Frames();
    backend.Present(world);
    const auto& items = backend.lastDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(items[0].sprite, "fixture/standing");
    // The pivot is at (2, 1) in the middle of the bottom edge: x starts at 2 - 1 = 1 and y at 1.
    // Mirroring about that pivot leaves the rect alone, so the flip shows in the pose.
    EXPECT_EQ(items[0].worldRect, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(items[0].color, (engine::Color{1, 0.5f, 0, 0.25f}));
    EXPECT_TRUE(items[0].pose.flipX);
    EXPECT_FALSE(items[0].pose.flipY);
    EXPECT_EQ(items[0].maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Nothing);
    EXPECT_EQ(items[2].kind, DrawItem::Kind::Line);
    // The width of 0.5 lies half on each side of y = 0, and the ends add no length.
    EXPECT_EQ(items[2].worldRect, (Rect{0, -0.25f, 1, 0.5f}));
    // One segment makes two triangles of three corners.
    EXPECT_EQ(items[2].lineTriangles.size(), 6u);
    EXPECT_EQ(items[2].color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(DrawListTest, InactiveAndDisabledRenderersAreLeftOut) {
    auto& off = Make<engine::SpriteRenderer>("Off");
    off.SetSprite("fixture/red");
    // Two ways of being left out: here the component is disabled, below its whole node is
    // inactive.
    off.SetEnabled(false);
    auto& hidden = Make<engine::SpriteRenderer>("Hidden");
    hidden.SetSprite("fixture/green");
    hidden.node().SetActive(false);
    Make<engine::SpriteRenderer>("Shown").SetSprite("fixture/blue");
    EXPECT_EQ(SpriteOrder(engine::CollectDrawList(world)),
              std::vector<std::string>{"fixture/blue"});
}

}  // namespace
