/*
 * Drives the pointer system with a simulated finger and checks which nodes are hit, in what order,
 * and which handlers are told about it. Boxes go on the fixture's canvas, and recording components
 * on them append to one log, so comparing the log checks the order of calls across nodes as well
 * as the calls themselves. Raycasts are asked for directly and need no finger, while a press, move
 * or release queues an input and runs one frame. A test that starts a new gesture on a used log
 * clears it first.
 */
#include "engine/ui/ui_event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Graphic;
using engine::PointerEventData;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes every pointer event it gets into a shared log as "name:event".
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }

private:
    void Write(const char* event) { _log.push_back(_name + ":" + event); }
    std::vector<std::string>& _log;
    std::string _name;
};

// Takes only the drag interfaces, so it can sit on a parent without catching the presses and
// clicks meant for a child. Its entries carry no node name.
class DragRecorder : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnBeginDrag(const PointerEventData&) override { _log.push_back("begin drag"); }
    void OnDrag(const PointerEventData& data) override {
        _log.push_back("drag");
        // Summing the deltas shows how much of the finger's path was reported as drag, which the
        // event names alone cannot tell.
        moved += data.delta;
    }
    void OnEndDrag(const PointerEventData&) override { _log.push_back("end drag"); }
    Vec2 moved;

private:
    std::vector<std::string>& _log;
};

// GoogleTest builds a new fixture for each test, so the log starts empty every time.
class UiEventSystemTest : public testing_support::UiTest {
protected:
    std::vector<std::string> Names(const std::vector<Graphic*>& hits) {
        std::vector<std::string> names;
        for (const Graphic* g : hits)
            names.push_back(g->node().name());
        return names;
    }
    // No frame runs before the raycast, so a change of sorting order or sibling order has to show
    // in the very next call.
    std::vector<std::string> HitsAtCenter() { return Names(events().RaycastAll(ScreenAtCenter())); }

    Recorder& AddRecorder(engine::Node& node) {
        return node.AddComponent<Recorder>(log, node.name());
    }

    std::vector<std::string> log;
};

// All the 200x200 boxes overlap at the canvas centre, so a missing name in the result means the
// node was skipped, not that the point was beside it.
TEST_F(UiEventSystemTest, HitsFrontMostFirstAndSkipsWhatTakesNoHits) {
    const Vec2 size{200, 200};
    engine::Image& back = AddBox(root(), "A-back", {}, size);
    AddBox(back.node(), "A-child", {}, size);
    AddBox(root(), "A-front", {}, size);
    AddBox(root(), "NoTarget", {}, size).SetRaycastTarget(false);
    AddBox(root(), "Hidden", {}, size).node().SetActive(false);
    AddBox(root(), "Disabled", {}, size).SetEnabled(false);
    AddBox(root(), "Collapsed", {}, size).node().transform().SetLocalScale({0, 0, 1});
    engine::Node& ghostGroup = AddRect(root(), "GhostGroup", {}, size).node();
    ghostGroup.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    AddBox(ghostGroup, "Ghost", {}, size);
    // The mask spans x 250 to 350 from the centre. Its child is shifted back by 300 and is 800
    // wide, so it would cover the centre too if the mask did not cut its hit area.
    engine::Node& mask = AddRect(root(), "Mask", {300, 0}, {100, 100}).node();
    mask.AddComponent<engine::RectMask>();
    AddBox(mask, "Masked", {-300, 0}, {800, 200});

    engine::Node& top = world.CreateNode("Top");
    top.AddComponent<engine::Canvas>().SetSortingOrder(5);
    AddBox(top, "B-box", {}, size);
    engine::Node& bottom = world.CreateNode("Bottom");
    engine::Canvas& bottomCanvas = bottom.AddComponent<engine::Canvas>();
    bottomCanvas.SetSortingOrder(-1);
    AddBox(bottom, "C-box", {}, size);
    // A nested canvas draws by its own sorting order, whatever its place in the tree.
    engine::Node& nested = AddRect(root(), "Nested", {}, size).node();
    nested.SetAsFirstSibling();
    nested.AddComponent<engine::Canvas>().SetSortingOrder(7);
    AddBox(nested, "Nested-box", {}, size);

    // Sorting order decides first: 7, 5, the fixture's canvas, then -1. Within a canvas, later
    // siblings come before earlier ones and a child comes before its parent.
    EXPECT_THAT(HitsAtCenter(),
                ElementsAre("Nested-box", "B-box", "A-front", "A-child", "A-back", "C-box"));

    bottomCanvas.SetSortingOrder(10);
    // Moving A-back to the end takes its child along, so both now come before A-front.
    back.node().SetAsLastSibling();
    EXPECT_THAT(HitsAtCenter(),
                ElementsAre("C-box", "Nested-box", "B-box", "A-child", "A-back", "A-front"));
    EXPECT_EQ(events().Raycast(ScreenAtCenter())->node().name(), "C-box");
    // At x 300 the mask lets its child through, and the other boxes end at x 100.
    EXPECT_THAT(Names(events().RaycastAll(ScreenAtCenter({300, 0}))), ElementsAre("Masked"));
}

TEST_F(UiEventSystemTest, ClickNeedsDownAndUpOnTheSameHandler) {
    Recorder& a = AddRecorder(AddBox(root(), "A", {-200, 0}, {100, 100}).node());
    AddRecorder(AddBox(root(), "B", {200, 0}, {100, 100}).node());
    const Vec2 overA = ScreenAtCenter({-200, 0});
    const Vec2 overB = ScreenAtCenter({200, 0});

    // Lifting the finger also ends the hover, so exit follows the click.
    Tap(overA);
    EXPECT_THAT(log, ElementsAre("A:enter", "A:down", "A:up", "A:click", "A:exit"));

    log.clear();
    Press(overA);
    MoveTo(overB);
    MoveTo(overA);  // back on: down and up on A after all
    Release(overA);
    EXPECT_THAT(log, ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "B:exit", "A:enter",
                                 "A:up", "A:click", "A:exit"));

    log.clear();
    Press(overA);
    MoveTo(overB);
    Release(overB);  // up goes to the pressed one; no click anywhere
    EXPECT_THAT(log, ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"));

    log.clear();
    // Once the pressed node is destroyed, the release must reach no handler, so the log stops
    // after the press.
    Press(overA);
    a.node().Destroy();  // gone before it is let go
    Frames(1);
    Release(overA);
    EXPECT_THAT(log, ElementsAre("A:enter", "A:down"));
}

TEST_F(UiEventSystemTest, HitsTravelUpToTheFirstHandler) {
    engine::Node& panel = AddBox(root(), "Panel", {}, {400, 400}).node();
    AddRecorder(panel);
    engine::Node& icon = AddBox(panel, "Icon", {}, {100, 100}).node();
    engine::Node& label = AddRect(icon, "Label", {}, {50, 50}).node();
    label.AddComponent<engine::Text>();  // takes the hit, has no handler
    Tap(ScreenAtCenter());
    EXPECT_THAT(log,
                ElementsAre("Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"));

    // With a recorder on the icon, the panel gets nothing more, not even enter: the nearest
    // handler above the hit takes the event alone.
    log.clear();
    AddRecorder(icon);
    Tap(ScreenAtCenter());
    EXPECT_THAT(log, ElementsAre("Icon:enter", "Icon:down", "Icon:up", "Icon:click", "Icon:exit"));
}

TEST_F(UiEventSystemTest, ButtonsClickOnlyWhileInteractable) {
    int behindClicks = 0;
    int clicks = 0;
    auto& behind = AddBox(root(), "Behind", {}, {300, 300}).node().AddComponent<engine::Button>();
    behind.onClick.Add([&] { ++behindClicks; });
    // The popup itself has no graphic. Only its 100x100 child can cover the button behind it.
    engine::Node& popup = AddRect(root(), "Popup", {}, {300, 300}).node();
    auto& group = popup.AddComponent<engine::CanvasGroup>();
    engine::Node& child = AddBox(popup, "Yes", {}, {100, 100}).node();
    auto& button = child.AddComponent<engine::Button>();
    button.onClick.Add([&] { ++clicks; });

    Tap(ScreenAtCenter());
    EXPECT_EQ(clicks, 1);

    group.SetInteractable(false);  // still covers what is behind it
    EXPECT_FALSE(button.IsInteractable());
    Tap(ScreenAtCenter());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 0);

    group.SetInteractable(true);
    button.SetInteractable(false);
    Tap(ScreenAtCenter());
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(true);
    group.SetBlocksRaycasts(false);  // taps go through to the button behind
    Tap(ScreenAtCenter());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 1);
}

// The item handles presses and its parent handles drags, so one gesture passes from one to the
// other when the finger has moved far enough.
TEST_F(UiEventSystemTest, DraggingPastTheThresholdCancelsTheClick) {
    engine::Node& list = AddBox(root(), "List", {}, {600, 300}).node();
    auto& dragger = list.AddComponent<DragRecorder>(log);
    engine::Node& item = AddBox(list, "Item", {}, {100, 100}).node();
    AddRecorder(item);
    const Vec2 start = ScreenAtCenter();

    Press(start);
    MoveTo(start + Vec2{5, 0});  // under the threshold: still a press
    EXPECT_THAT(log, ElementsAre("Item:enter", "Item:down"));
    MoveTo(start + Vec2{30, 0});
    MoveTo(start + Vec2{40, 0});
    Release(start + Vec2{40, 0});
    // The item gets its up before the drag begins, and no click follows. The frame that begins the
    // drag also reports a first drag step.
    EXPECT_THAT(log, ElementsAre("Item:enter", "Item:down", "Item:up", "begin drag", "drag", "drag",
                                 "end drag", "Item:exit"));
    // The steps are 30 - 5 = 25 and 40 - 30 = 10. The 5 pixels moved below the threshold are not
    // made up for later.
    EXPECT_EQ(dragger.moved, (Vec2{35, 0}));
    EXPECT_FALSE(events().dragging());
}

TEST_F(UiEventSystemTest, PointerOverUiWhileTouchingAGraphic) {
    AddBox(root(), "Box", {}, {100, 100});
    const Vec2 over = ScreenAtCenter();
    const Vec2 off = ScreenAtCenter({300, 0});

    // With a point given, the answer depends on that point alone. Without one, it depends on the
    // fingers on the screen.
    EXPECT_TRUE(events().IsPointerOverUI(over));
    EXPECT_FALSE(events().IsPointerOverUI(off));
    EXPECT_FALSE(events().IsPointerOverUI());  // nothing touches the screen

    Press(over);
    EXPECT_TRUE(events().IsPointerOverUI());
    MoveTo(off);
    EXPECT_FALSE(events().IsPointerOverUI());
    MoveTo(over);
    Release(over);
    EXPECT_TRUE(events().IsPointerOverUI());  // the frame it lifts still counts
    Frames(1);
    EXPECT_FALSE(events().IsPointerOverUI());

    // A second finger over the UI counts too.
    input().PushPointerDown(kFinger, off);
    // The first finger is off the box and only the second is on it, so looking at one finger would
    // not be enough.
    input().PushPointerDown(kFinger + 1, over);
    Frames(1);
    EXPECT_TRUE(events().IsPointerOverUI());
}

}  // namespace
