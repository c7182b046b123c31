/*
 * Drives a horizontal scroll view with simulated drags and direct calls, then the snapping and
 * paged views built on it. A drag moves the content's anchored position, and after the release
 * inertia, the elastic edge or the snap carries it on over later frames until it rests. Observers
 * hear of new positions, centred panels and page changes through callbacks, which the tests
 * collect in lists. The content can travel 1200 - 400 = 800 units, so its x runs from 0 at the
 * left end to -800 at the right.
 */
#include "engine/ui/scroll_rect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/paged_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;
using testing::ElementsAre;

// A 400x200 scroll view at the canvas centre (one screen pixel per unit) with a 1200x200 content
// whose left edge starts on the viewport's.
class ScrollRectTest : public testing_support::UiTest {
protected:
    ScrollRectTest() {
        RectTransform& view = AddRect(root(), "Scroll", {}, {400, 200});
        view.node().AddComponent<engine::Image>();  // takes the drags
        scroll = &view.node().AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        content = &world.CreateNode("Content", &view.node()).AddComponent<RectTransform>();
        // Anchors and pivot sit on the left edge, so the anchored x is simply the distance between
        // the two left edges and starts at 0.
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1200, 200});
        scroll->SetContent(content);
    }

    // Drags from the centre by `by` pixels in `frames` equal steps, then lets go.
    void Drag(Vec2 by, int frames) {
        const Vec2 start = ScreenAtCenter();
        Press(start);
        // For the same distance, fewer steps make a faster drag. The inertia and flick tests
        // choose their speed this way.
        for (int i = 1; i <= frames; ++i)
            MoveTo(start + by * (static_cast<float>(i) / frames));
        Release(start + by);
    }

    float contentX() const { return content->anchoredPosition().x; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentFromWhereTheDragBegan) {
    scroll->SetInertia(false);
    const Vec2 start = ScreenAtCenter();
    Press(start);
    MoveTo(start + Vec2{-20, 0});  // the drag begins here
    MoveTo(start + Vec2{-120, 30});
    // The first 20 pixels went into starting the drag, so the content follows only the other 100.
    // Of the 800 it can travel that is 0.125.
    EXPECT_FLOAT_EQ(contentX(), -100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);  // not a vertical scroller
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 100.0f / 800);
    Release(start + Vec2{-120, 30});
    Frames(10);
    // Without inertia, ten more frames must not move it.
    EXPECT_FLOAT_EQ(contentX(), -100);
}

TEST_F(ScrollRectTest, ElasticContentResistsAndSpringsBack) {
    Drag({100, 0}, 5);  // past the left edge
    const float pulled = contentX();
    EXPECT_GT(pulled, 0);
    // The pointer went 100 past the edge, but the content gives way by less than 60.
    EXPECT_LT(pulled, 60);
    Seconds(1);
    EXPECT_NEAR(contentX(), 0, 1e-3f);
    // The velocity has to reach exactly 0, not just become small, or the view would never count as
    // at rest.
    EXPECT_EQ(scroll->velocity(), (Vec2{}));

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The same drag, but clamped content doesn't leave the edge at all.
    Drag({100, 0}, 5);
    EXPECT_NEAR(contentX(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndComesToRest) {
    Drag({-200, 0}, 4);
    const float released = contentX();
    Frames(3);
    const float gliding = contentX();
    // Smaller x is further along, so the content went on in the direction of the drag after the
    // release.
    EXPECT_LT(gliding, released);
    Seconds(5);
    EXPECT_LT(contentX(), gliding);
    EXPECT_GE(contentX(), -800);  // the elastic edge holds
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheViewport) {
    std::vector<float> reported;
    scroll->onValueChanged.Add([&](Vec2 p) { reported.push_back(p.x); });
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(contentX(), -800);
    scroll->SetNormalizedPosition({0.25f, 0});
    // 0.25 of the 800 units. Position and callback both come within the call, with no frame
    // between.
    EXPECT_FLOAT_EQ(contentX(), -200);
    EXPECT_THAT(reported, ElementsAre(1, 0.25f));

    // Now 300 wide in a viewport of 400, so there is no distance left to divide by. From where the
    // content stands, the position reads 1.
    content->SetSizeDelta({300, 200});  // smaller than the viewport
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, TopOffsetLowersTheTopEdge) {
    RectTransform& view = RectTransform::Require(scroll->node());
    view.SetAnchorMin({0, 0});
    view.SetAnchorMax({1, 1});
    view.SetOffsetMin({0, 0});
    view.SetOffsetMax({0, 0});
    scroll->SetTopOffset(-100);
    EXPECT_FLOAT_EQ(scroll->topOffset(), -100);
    // The view filled the canvas, so lowering the top by 100 leaves 720 - 100 = 620 with the
    // bottom edge still at 0.
    EXPECT_EQ(view.canvasRect(), (engine::Rect{0, 0, 1280, 620}));
}

// Four 300x150 panels in the scroll view, snapped a viewport's width (400) apart.
class ScrollSnapTest : public ScrollRectTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            AddBox(content->node(), "Panel", {}, {300, 150});
        snap = &scroll->node().AddComponent<engine::HorizontalScrollSnap>();
        snap->onPanelCentred.Add([this](int i) { centred.push_back(i); });
        // Gives the new snap view a frame before a test acts. It puts nothing in centred, so the
        // lists start empty.
        Frames(1);
    }
    // Where panel i's centre is, in canvas units from the canvas centre.
    Vec2 PanelOffset(int i) {
        const engine::Rect r =
            content->node().GetChild(i)->GetComponent<RectTransform>()->canvasRect();
        // Zero means the panel is centred, since the scroll view itself sits at the canvas centre.
        return r.center() - canvas->size() / 2;
    }

    engine::HorizontalScrollSnap* snap = nullptr;
    std::vector<int> centred;
};

TEST_F(ScrollSnapTest, GoesToAPanelAtOnceOrGliding) {
    // With false the jump is complete, and reported, before the call returns.
    snap->GoToPanel(2, false);
    EXPECT_THAT(centred, ElementsAre(2));
    EXPECT_EQ(snap->currentPanel(), 2);
    EXPECT_EQ(PanelOffset(2), (Vec2{}));
    EXPECT_EQ(PanelOffset(3), (Vec2{400, 0}));

    snap->GoToPanel(9);  // past the end: the last one
    Frames(1);
    // A glide reports its panel when it comes to rest, not when it starts. The index 9 has been
    // limited to 3 by then.
    EXPECT_THAT(centred, ElementsAre(2));
    Seconds(2);
    EXPECT_THAT(centred, ElementsAre(2, 3));
    EXPECT_EQ(PanelOffset(3), (Vec2{}));
}

TEST_F(ScrollSnapTest, ADragComesToRestOnTheNearestPanelOrTheNextOneWhenFlicked) {
    struct Case {
        const char* name;
        float by;
        int frames;
        int panel;
    };
    // Panels are 400 apart, so halfway is 200: a slow -120 falls back and a slow -260 goes on. A
    // fast drag moves on one panel even when short. Flicking back from panel 0 stays there, as
    // none comes before it.
    const Case cases[] = {
        {"slow, not halfway", -120, 40, 0},
        {"slow, past halfway", -260, 80, 1},
        {"flicked, not halfway", -120, 2, 1},
        {"flicked back", 120, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap->GoToPanel(0, false);
        // Cleared after the jump, because going to panel 0 may report it too.
        centred.clear();
        Drag({c.by, 0}, c.frames);
        Seconds(2);
        EXPECT_THAT(centred, ElementsAre(c.panel));
        EXPECT_EQ(PanelOffset(c.panel), (Vec2{}));
    }
}

TEST_F(ScrollSnapTest, AddedPanelsJoinTheRow) {
    engine::Node& extra = AddBox(root(), "Extra", {100, 0}, {300, 150}).node();
    // The panel starts under the root and becomes the fifth in the row, index 4.
    snap->AddPanel(extra);
    EXPECT_EQ(snap->panelCount(), 5);
    snap->GoToPanel(4, false);
    EXPECT_EQ(PanelOffset(4), (Vec2{}));
}

TEST_F(ScrollSnapTest, DraggingOverAButtonScrollsWithoutClicking) {
    int clicks = 0;
    // Panel 0 is centred at the start, so the tap at the centre lands on this button.
    content->node().GetChild(0)->AddComponent<engine::Button>().onClick.Add([&] { ++clicks; });
    Tap(ScreenAtCenter());
    EXPECT_EQ(clicks, 1);
    // Begins on the button as well, but the press turns into a scroll and must not click. 300 of
    // 400 is past halfway, so it rests on panel 1.
    Drag({-300, 0}, 30);
    Seconds(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(snap->currentPanel(), 1);
}

TEST_F(ScrollRectTest, SnapViewWorksBeforeItsFirstFrameAndWithoutPanels) {
    auto& snap = scroll->node().AddComponent<engine::HorizontalScrollSnap>();
    std::vector<int> centred;
    snap.onPanelCentred.Add([&](int i) { centred.push_back(i); });
    // Called before a frame has run and with no panels to go to: nothing is reported and the
    // content stays put.
    snap.GoToPanel(1, false);
    Frames(1);
    EXPECT_TRUE(centred.empty());
    EXPECT_EQ(snap.currentPanel(), 0);
    EXPECT_FLOAT_EQ(contentX(), 0);

    AddRect(content->node(), "Only", {}, {100, 100});
    // Index 1 is limited to the only panel, 0, which is found although no frame has passed since
    // it was added.
    snap.GoToPanel(1, false);
    EXPECT_THAT(centred, ElementsAre(0));
}

TEST_F(ScrollRectTest, PagedViewReportsOnlyChangesOfPage) {
    for (int i = 0; i < 3; ++i)
        AddRect(content->node(), "Page", {}, {400, 200});
    auto& pages = scroll->node().AddComponent<engine::PagedView>();
    std::vector<int> changes;
    pages.onPageChanged.Add([&](int page) { changes.push_back(page); });
    Frames(1);
    pages.GoToPanel(1, false);
    // Already on page 1, so this reports nothing. The first frame reports nothing for page 0
    // either, as the view starts there.
    pages.GoToPanel(1, false);
    pages.GoToPanel(0, false);
    EXPECT_THAT(changes, ElementsAre(1, 0));
    EXPECT_EQ(pages.page(), 0);
}

}  // namespace
