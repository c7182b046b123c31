// Interfaces built from scene and template files: every UI component reads its designer fields,
// references between nodes resolve, and the loaded interface answers the pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Rect;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Text;
using engine::Vec2;
using testing::ElementsAre;

// tests/engine/ui/data/scenes/Menu.json on a 1280x720 screen: its canvas has a 640x360
// reference resolution, so two screen pixels per canvas unit. The scene loads beside the
// fixture's own (empty) canvas.
class UiLoadingTest : public testing_support::UiTest {
protected:
    // The data folder is found from this source file's path, so the working directory does not
    // matter. A failed load is a fatal failure here, and GoogleTest then skips the test body.
    void SetUp() override {
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
        const engine::SceneLoadResult loaded =
            world.System<engine::SceneManager>().LoadScene("Menu", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(loaded) << loaded.error;
    }

    Node& Find(const std::string& path) {
        Node* n = world.FindNode(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    template <class C>
    C& Get(const std::string& path) {
        C* c = Find(path).GetComponent<C>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // In canvas units with the origin at the bottom left, unlike the next helper, which gives
    // screen pixels. For Main/Play the centre is (220, 180) here and (440, 360) on the screen.
    Rect CanvasRect(const std::string& path) { return Get<RectTransform>(path).canvasRect(); }
    Vec2 ScreenCenterOf(const std::string& path) {
        return Get<RectTransform>(path).screenRect().center();
    }
};

// Takes colour channels as 0 to 255, the way hex colours are written, but alpha as 0 to 1. For
// example, 0x80 becomes 128 / 255, about 0.502.
Color Rgb(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            a};
}

TEST_F(UiLoadingTest, ComponentsTakeTheirFieldsFromSceneAndTemplates) {
    const auto& main = Get<engine::Canvas>("Main");
    EXPECT_EQ(main.sortingOrder(), 3);
    EXPECT_EQ(main.referenceResolution(), (Vec2{640, 360}));
    EXPECT_FLOAT_EQ(main.matchWidthOrHeight(), 0.5f);
    // Width gives 1280 / 640 = 2 and height gives 720 / 360 = 2, so the result is 2 however the
    // two are weighted.
    EXPECT_FLOAT_EQ(main.scaleFactor(), 2);

    const auto& title = Get<Text>("Main/Title");
    EXPECT_EQ(title.visibleText(), "Hello there");
    EXPECT_EQ(title.fontSize(), 28);
    EXPECT_EQ(title.alignment(), Text::Alignment::UpperCenter);
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(title.outlineColor(), Rgb(0x10, 0x20, 0x30));
    EXPECT_FLOAT_EQ(title.outlineWidth(), 1.5f);
    EXPECT_EQ(title.color(), Rgb(0xFF, 0x80, 0x00));
    EXPECT_FALSE(title.raycastTarget());

    // A template instance keeps what the scene does not override.
    EXPECT_EQ(Get<Image>("Main/Play").sprite(), "ui/round");
    EXPECT_EQ(Get<Image>("Main/Play").color(), Rgb(0xFF, 0xCC, 0x00));
    EXPECT_TRUE(Get<engine::Button>("Main/Play").interactable());
    const auto& label = Get<Text>("Main/Play/Label");
    EXPECT_EQ(label.text(), "Play");
    EXPECT_TRUE(label.bold());
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_EQ(Get<Text>("Main/Locked Row/Locked/Label").text(), "?");

    const auto& group = Get<engine::CanvasGroup>("Main/Locked Row");
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    EXPECT_FALSE(group.interactable());
    EXPECT_TRUE(group.blocksRaycasts());
    // The group's alpha of 0.5 must reach the image below it, not just be stored on the group.
    EXPECT_FLOAT_EQ(Get<Image>("Main/Locked Row/Locked").effectiveAlpha(), 0.5f);

    const auto& badge = Get<Image>("Main/Badge");
    EXPECT_EQ(badge.type(), Image::Type::Filled);
    EXPECT_EQ(badge.fillMethod(), Image::FillMethod::Radial90);
    // An origin of 3 loads with this fill method, while the bad-field table below has it refused
    // for Horizontal. The allowed range depends on the method.
    EXPECT_EQ(badge.fillOrigin(), 3);
    EXPECT_FLOAT_EQ(badge.fillAmount(), 0.25f);
    EXPECT_FALSE(badge.fillClockwise());
    EXPECT_TRUE(badge.preserveAspect());

    const auto& photo = Get<engine::RawImage>("Main/Photo");
    EXPECT_EQ(photo.texture(), "photos/park");
    // Starts a quarter of the way in and is half as wide as the texture, so it picks the middle
    // half at full height.
    EXPECT_EQ(photo.uvRect(), (Rect{0.25f, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(photo.alpha(), 0.5f);

    const auto& list = Get<ScrollRect>("Main/List");
    EXPECT_FALSE(list.horizontal());
    EXPECT_TRUE(list.vertical());
    EXPECT_EQ(list.movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(list.elasticity(), 0.2f);
    EXPECT_FALSE(list.inertia());
    EXPECT_FLOAT_EQ(list.decelerationRate(), 0.5f);
    EXPECT_NE(Find("Main/List/Viewport").GetComponent<engine::RectMask>(), nullptr);

    const auto& pages = Get<engine::PagedView>("Main/Pages");
    EXPECT_FLOAT_EQ(pages.snapSpeed(), 12);  // from the template
    EXPECT_FLOAT_EQ(pages.panelSpacing(), 320);
    EXPECT_FLOAT_EQ(pages.swipeSpeed(), 900);
    const auto& strip = Get<engine::HorizontalScrollSnap>("Main/Strip");
    EXPECT_FLOAT_EQ(strip.snapSpeed(), 5);
    EXPECT_FLOAT_EQ(strip.swipeSpeed(), 300);

    const auto& player = Get<engine::ClipPlayer>("Main/Popup");
    EXPECT_FLOAT_EQ(player.speed(), 2);
    EXPECT_TRUE(player.unscaledTime());
    // The size checks here and below are fatal because the lines after them index into the lists.
    ASSERT_EQ(player.clips().size(), 2u);
    const engine::Clip& open = player.clips()[0];
    EXPECT_EQ(open.name, "Open");
    EXPECT_FLOAT_EQ(open.length, 0.5f);
    EXPECT_FALSE(open.loop);
    ASSERT_EQ(open.tracks.size(), 3u);
    // The path starts at the player's own node, so this track moves Main/Popup/Panel.
    EXPECT_EQ(open.tracks[1].path, "Panel");
    EXPECT_EQ(open.tracks[1].property, engine::ClipProperty::AnchoredPositionY);
    ASSERT_EQ(open.tracks[1].keys.size(), 2u);
    EXPECT_FLOAT_EQ(open.tracks[1].keys[0].value, -100);
    EXPECT_FLOAT_EQ(open.tracks[1].keys[1].time, 0.5f);
    const engine::Clip* wobble = player.FindClip("Wobble");
    ASSERT_NE(wobble, nullptr);
    EXPECT_TRUE(wobble->loop);
    ASSERT_EQ(wobble->tracks.size(), 1u);
    EXPECT_TRUE(wobble->tracks[0].stepped);
    EXPECT_EQ(wobble->tracks[0].property, engine::ClipProperty::LocalEulerZ);
}

// Each rect is x, y, width, height in canvas units with y up, on a canvas of 640x360. Comparing
// the finished rects checks anchors, pivots, sizes and offsets together.
TEST_F(UiLoadingTest, RectsLayOutFromTheirLoadedAnchorsSizesAndOffsets) {
    EXPECT_EQ(Get<engine::Canvas>("Main").size(), (Vec2{640, 360}));
    // Leaves 20 units free at the left and right, since 640 - 20 - 20 = 600, and 10 above, since
    // 300 + 50 = 350.
    EXPECT_EQ(CanvasRect("Main/Title"), (Rect{20, 300, 600, 50}));
    // The instance's anchored position over the template's size.
    EXPECT_EQ(CanvasRect("Main/Play"), (Rect{180, 140, 80, 80}));
    EXPECT_EQ(CanvasRect("Main/Play/Label"), (Rect{180, 140, 80, 80}));
    EXPECT_EQ(CanvasRect("Main/Locked Row/Locked"), (Rect{380, 140, 80, 80}));
    // Ends exactly in the top right corner: 600 + 40 = 640 and 320 + 40 = 360.
    EXPECT_EQ(CanvasRect("Main/Badge"), (Rect{600, 320, 40, 40}));
    EXPECT_EQ(CanvasRect("Main/Photo"), (Rect{0, 0, 64, 48}));
    EXPECT_EQ(CanvasRect("Main/List"), (Rect{10, 50, 120, 260}));
    // The list's rect drawn in by 4 on every side: 120 - 8 = 112 and 260 - 8 = 252.
    EXPECT_EQ(CanvasRect("Main/List/Viewport"), (Rect{14, 54, 112, 252}));
    // The content's top is at -294 + 600 = 306, the same as the viewport's top at 54 + 252. The
    // list therefore starts at its first entry, with 348 units hanging below the visible part.
    EXPECT_EQ(CanvasRect("Main/List/Viewport/Content"), (Rect{14, -294, 112, 600}));
    EXPECT_EQ(CanvasRect("Main/Pages"), (Rect{430, 10, 200, 100}));
}

TEST_F(UiLoadingTest, ReferencesReachTheNamedRectsInScenesAndTemplates) {
    const auto& list = Get<ScrollRect>("Main/List");
    // Addresses are compared, so the reference must lead to the very component in the loaded tree
    // and not to one with equal values.
    EXPECT_EQ(list.content(), &Get<RectTransform>("Main/List/Viewport/Content"));
    EXPECT_EQ(&list.viewport(), &Get<RectTransform>("Main/List/Viewport"));
    // Paths inside the template start at its root.
    const auto& pages = Get<ScrollRect>("Main/Pages");
    EXPECT_EQ(pages.content(), &Get<RectTransform>("Main/Pages/Viewport/Content"));
    EXPECT_EQ(&pages.viewport(), &Get<RectTransform>("Main/Pages/Viewport"));
    // Without a viewport the scroll view's own rect is one.
    const auto& strip = Get<ScrollRect>("Main/Strip");
    EXPECT_EQ(strip.content(), &Get<RectTransform>("Main/Strip/Content"));
    EXPECT_EQ(&strip.viewport(), &Get<RectTransform>("Main/Strip"));
}

TEST_F(UiLoadingTest, TapReachesTheLoadedButtonUnlessItsGroupIsNotInteractable) {
    int played = 0;
    int locked = 0;
    Get<engine::Button>("Main/Play").onClick.Add([&] { ++played; });
    Get<engine::Button>("Main/Locked Row/Locked").onClick.Add([&] { ++locked; });

    // The label takes no hits, so the press lands on the button's image.
    EXPECT_EQ(events().Raycast(ScreenCenterOf("Main/Play")), &Get<Image>("Main/Play"));
    Tap(ScreenCenterOf("Main/Play"));
    EXPECT_EQ(played, 1);
    // The locked button is a template instance under a group that is not interactable. The tap is
    // aimed at its centre, and still the count must stay at 0.
    Tap(ScreenCenterOf("Main/Locked Row/Locked"));
    EXPECT_EQ(locked, 0);
    // The popup's group blocks no raycasts: its star, shown over the button's right edge, lets
    // the press through.
    Find("Main/Popup").Find("Panel/Star")->SetActive(true);
    // The button spans x 180 to 260, so x 245 is still on it, 15 units from its right edge. The
    // point is (490, 360) on the screen.
    const Vec2 underStar = Get<engine::Canvas>("Main").CanvasToScreen({245, 180});
    EXPECT_EQ(events().Raycast(underStar), &Get<Image>("Main/Play"));
    Tap(underStar);
    EXPECT_EQ(played, 2);
}

TEST_F(UiLoadingTest, LoadedScrollViewsScrollTheirContent) {
    // Two screen pixels a canvas unit: a 100-pixel drag up moves the list's content 50 up.
    auto& list = Get<ScrollRect>("Main/List");
    // Taken before the gesture, so all the offsets below are measured in screen pixels from one
    // fixed point.
    const Vec2 start = ScreenCenterOf("Main/List");
    Press(start);
    MoveTo(start + Vec2{0, -20});  // the drag begins here
    // Only the 100 pixels after the drag began count, and at two pixels a unit that is 50. The 30
    // pixels sideways change nothing because the list does not scroll horizontally.
    MoveTo(start + Vec2{30, -120});
    Release(start + Vec2{30, -120});
    // Inertia is off in the loaded list, so the content stays where the finger left it.
    EXPECT_EQ(list.content()->anchoredPosition(), (Vec2{0, 50}));
    // The scrollable length is the content's height less the viewport's, 600 - 252 = 348. The
    // position is 1 at the top and falls on the way down, here to about 0.856.
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1 - 50.0f / (600 - 252));

    // The paged view lays out the pages the scene added to the template's content.
    auto& pages = Get<engine::PagedView>("Main/Pages");
    std::vector<int> changes;
    // Added before the first frame, so the list also shows that laying out the pages reports no
    // change.
    pages.onPageChanged.Add([&](int page) { changes.push_back(page); });
    Frames(1);
    EXPECT_EQ(pages.panelCount(), 3);
    // With false the content is at its target as soon as the call returns; no frame runs before
    // the checks.
    pages.GoToPanel(2, false);
    EXPECT_EQ(pages.page(), 2);
    // Two panels at the template's spacing of 320 make 640, and the content moves left to show
    // later pages.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Main/Pages/Viewport/Content").anchoredPosition().x, -640);
    // Going from the first page straight to the third reports only the page reached, not the one
    // between.
    EXPECT_THAT(changes, ElementsAre(2));

    // The snap view spaces its panels the width of its own rect.
    auto& strip = Get<engine::HorizontalScrollSnap>("Main/Strip");
    strip.GoToPanel(1, false);
    EXPECT_EQ(strip.currentPanel(), 1);
    // One panel further moves the content by 200, the width of the strip's own rect, where the
    // paged view used its panel spacing instead.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Main/Strip/Content").anchoredPosition().x, -200);
}

TEST_F(UiLoadingTest, LoadedClipsDriveTheNodesTheirTracksName) {
    auto& player = Get<engine::ClipPlayer>("Main/Popup");
    const auto& group = Get<engine::CanvasGroup>("Main/Popup");
    const auto& panel = Get<RectTransform>("Main/Popup/Panel");
    std::vector<std::string> finished;
    player.onFinished.Add([&](const std::string& name) { finished.push_back(name); });
    // Paused game time: the player runs on real time, at twice the clip's speed.
    world.time().timeScale = 0;

    // Play applies the clip's values at time 0 before it returns, so the three checks below need
    // no frame.
    ASSERT_TRUE(player.Play("Open"));
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -100);
    EXPECT_FALSE(Find("Main/Popup").Find("Panel/Star")->activeSelf());
    // Nine frames of 1/60 second are 0.15 seconds, doubled by the player's speed of 2.
    Frames(9);  // 0.3 clip seconds
    EXPECT_TRUE(Find("Main/Popup").Find("Panel/Star")->activeSelf());
    // The fade runs in a straight line over the clip's 0.5 seconds, so 0.3 / 0.5 = 0.6. The
    // tolerance leaves room for rounding from adding up nine steps.
    EXPECT_NEAR(group.alpha(), 0.6f, 1e-4f);
    // This takes the clock to 0.6 seconds, beyond the clip's end at 0.5. The values must stop at
    // the last keys, and the finish must be reported exactly once.
    Frames(9);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0);
    EXPECT_THAT(finished, ElementsAre("Open"));
}

// ---- Bad field values ------------------------------------------------------------------------

struct BadField {
    const char* component;  // the JSON of the component on Canvas/Box
    const char* message;    // the error after "scenes/Bad.json: /nodes/0/children/0/components/1"
};

// GoogleTest finds this by argument type and uses it to show the parameter. A failing case then
// prints its JSON, where the default would be the raw bytes of two pointers.
void PrintTo(const BadField& c, std::ostream* os) {
    *os << c.component;
}

// Each case loads a scene of its own from a scratch content folder.
class UiFieldErrorsTest : public testing_support::WorldTest,
                          public testing::WithParamInterface<BadField> {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. Cases
    // within one process run one after another and each removes the folder at its end.
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() /
                ("playtown-ui-loading-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "scenes");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Loads a canvas with a node "Box" carrying a rect transform and the component, and a node
    // "Plain" with nothing.
    engine::SceneLoadResult LoadWith(const std::string& component) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. The rect transform takes index 0 in the component
        // list, which puts the component under test at index 1, as the expected error path says.
        std::ofstream(_root / "scenes" / "Bad.json")
            << R"({"nodes": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)"
            << R"({"name": "Box", "components": [{"type": "RectTransform"}, )" << component
            << R"(]}, {"name": "Plain"}]}]})";
        // Set for every load, because the content root is shared state that other tests point at
        // their own folder.
        engine::Content::SetRoot(_root);
        return world.System<engine::SceneManager>().LoadScene("Bad");
    }

private:
    std::filesystem::path _root;
};

// The whole error text is compared, so a case checks the file, the path to the field and the
// wording at once. A second error added to the text would fail it too.
TEST_P(UiFieldErrorsTest, StopTheLoadNamingTheField) {
    const BadField& c = GetParam();
    const engine::SceneLoadResult result = LoadWith(c.component);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error,
              std::string("scenes/Bad.json: /nodes/0/children/0/components/1") + c.message);
}

// Each message starts with the rest of the path, counted from the component, and goes down to the
// smallest part at fault: a key [1] in second place is /keys/1, while two clips with one name are
// reported on /clips itself. The two fillOrigin rows with a fillMethod list the fields in opposite
// order, so the range check must not depend on which is read first. In a reference the last part
// is read as a component type, which is why @Canvas/Box looks for a Box on the node Canvas.
const BadField kBadFields[] = {
    {R"({"type": "Canvas", "referenceResolution": [1280, 0]})",
     "/referenceResolution: referenceResolution must be positive"},
    {R"({"type": "Canvas", "matchWidthOrHeight": 2})",
     "/matchWidthOrHeight: matchWidthOrHeight must be between 0 and 1"},
    {R"({"type": "CanvasGroup", "alpha": 1.5})", "/alpha: alpha must be between 0 and 1"},
    {R"({"type": "Image", "fillAmount": -0.5})", "/fillAmount: fillAmount must be between 0 and 1"},
    {R"({"type": "Image", "imageType": "Tiled"})", "/imageType: unknown Image::Type 'Tiled'"},
    {R"({"type": "Image", "fillMethod": "Vertical", "fillOrigin": 2})",
     "/fillOrigin: fillOrigin must be between 0 and 1 for this fillMethod"},
    {R"({"type": "Image", "fillOrigin": 3, "fillMethod": "Horizontal"})",
     "/fillOrigin: fillOrigin must be between 0 and 1 for this fillMethod"},
    {R"({"type": "Image", "fillOrigin": 4})",
     "/fillOrigin: fillOrigin must be between 0 and 3 for this fillMethod"},
    {R"({"type": "RawImage", "uvRect": [0, 0, 1]})", "/uvRect: expected [x, y, width, height]"},
    {R"({"type": "Text", "fontSize": 0})", "/fontSize: fontSize must be at least 1"},
    {R"({"type": "Text", "outlineWidth": -1})", "/outlineWidth: outlineWidth must be at least 0"},
    {R"({"type": "Text", "alignment": "Centre"})", "/alignment: unknown Text::Alignment 'Centre'"},
    {R"({"type": "Button", "interactible": false})", "/interactible: unknown field 'interactible'"},
    {R"({"type": "ScrollRect", "content": "@Canvas/Plain/RectTransform"})",
     "/content: unresolved reference '@Canvas/Plain/RectTransform': node 'Canvas/Plain' has no "
     "RectTransform"},
    {R"({"type": "ScrollRect", "viewport": "@Canvas/Missing/RectTransform"})",
     "/viewport: unresolved reference '@Canvas/Missing/RectTransform': no node 'Canvas/Missing'"},
    {R"({"type": "ScrollRect", "content": "@Canvas/Box"})",
     "/content: unresolved reference '@Canvas/Box': node 'Canvas' has no Box"},
    {R"({"type": "ScrollRect", "movementType": "Bouncy"})",
     "/movementType: unknown ScrollRect::MovementType 'Bouncy'"},
    {R"({"type": "ScrollRect", "decelerationRate": 1.5})",
     "/decelerationRate: decelerationRate must be between 0 and 1"},
    {R"({"type": "HorizontalScrollSnap", "snapSpeed": 0})",
     "/snapSpeed: snapSpeed must be positive"},
    {R"({"type": "PagedView", "panelSpacing": -10})",
     "/panelSpacing: panelSpacing must be at least 0"},
    {R"({"type": "ClipPlayer", "speed": -1})", "/speed: speed must be at least 0"},
    {R"({"type": "ClipPlayer", "clips": [{"length": 1}]})", "/clips/0/name: a clip needs a name"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "length": -1}]})",
     "/clips/0/length: length must be at least 0"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A"}, {"name": "A"}]})",
     "/clips: two clips are named 'A'"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [{"keys": [[0, 1]]}]}]})",
     "/clips/0/tracks/0/property: a track needs a property"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [
        {"property": "scale", "keys": [[0, 1]]}]}]})",
     "/clips/0/tracks/0/property: unknown clip property 'scale'"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [
        {"property": "colorA", "keys": []}]}]})",
     "/clips/0/tracks/0/keys: a track needs keys"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [
        {"property": "colorA", "keys": [[0, 1], [1]]}]}]})",
     "/clips/0/tracks/0/keys/1: expected a key [time, value]"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [
        {"property": "colorA", "keys": [[1, 0], [0.5, 1]]}]}]})",
     "/clips/0/tracks/0/keys: keys must be in ascending time"},
    {R"({"type": "ClipPlayer", "clips": [{"name": "A", "tracks": [
        {"property": "colorA", "duration": 1, "keys": [[0, 1]]}]}]})",
     "/clips/0/tracks/0/duration: unknown field 'duration'"},
};

// Makes one test per row, numbered by its place in the table. A row added in the middle therefore
// shifts the numbers of those after it, which matters to anyone running a case by name.
INSTANTIATE_TEST_SUITE_P(Fields, UiFieldErrorsTest, testing::ValuesIn(kBadFields));

}  // namespace
