// The two views: what the world view puts in the frame's draw list (one sprite per attachment,
// in slot order, ordered among sprites by sorting order), the canvas view's parts, and both
// views read from scene fields.
#include <gtest/gtest.h>

#include "engine/backend/draw_list.h"
#include "engine/backend/headless_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_load_error.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/support/component_loading.h"

namespace {

using engine::DrawItem;
using engine::Rect;
using engine::SkeletonAnimation;
using engine::SpriteMaskInteraction;
using skeleton_test::Near;

// Checks what the two views of a rig hand on for drawing: the world view through a headless
// backend's draw list or its collected parts, the canvas view through its parts alone. Expected
// rectangles follow from the art's size, the bones' setup positions and the place of the node or
// the rect's pivot. The last tests load both views from JSON fields, first with good values and
// then with bad ones that must stop the load. Comparisons of rectangles go field by field with the
// fixture's float tolerance.
bool Near(const Rect& a, const Rect& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height);
}

class SkeletonViewsTest : public skeleton_test::SkeletonTest {
protected:
    // Hides the base fixture's Arm(), which gives the rig's data; this one makes a view in the
    // world. The skin is red unless told otherwise because the default skin has no sleeves, and
    // with red all three slots show something.
    SkeletonAnimation& Arm(const char* name, engine::Vec3 position, const char* skin = "red") {
        auto& view = Make<SkeletonAnimation>(name, position);
        EXPECT_TRUE(view.SetRig("test/arm"));
        view.SetSkin(skin);
        return view;
    }
    engine::SpriteRenderer& Sprite(const char* sprite, int order) {
        auto& r = Make<engine::SpriteRenderer>(sprite);
        r.SetSprite(sprite);
        r.SetSortingOrder(order);
        return r;
    }
    const std::vector<DrawItem>& Present() {
        // Runs the world's frame before presenting, so changes a test has just made are in the
        // list that comes back.
        Frames();
        backend.Present(world);
        return backend.lastDrawList();
    }
    static std::vector<std::string> Sprites(const std::vector<DrawItem>& items) {
        std::vector<std::string> names;
        for (const DrawItem& item : items)
            names.push_back(item.kind == DrawItem::Kind::Sprite ? item.sprite : "-");
        return names;
    }

    engine::HeadlessBackend backend;
};

TEST_F(SkeletonViewsTest, EachAttachmentIsASpriteInSlotOrderPlacedByItsBone) {
    auto& view = Arm("Arm", {2, 1, 0});
    view.skeleton().FindSlot("hand")->SetColor({1, 0, 0, 1});
    view.SetColor({1, 1, 1, 0.5f});
    view.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    const auto& items = Present();
    ASSERT_EQ(Sprites(items),
              (std::vector<std::string>{"test/red_bar", "test/red_bar", "test/hand"}));
    // Rectangles are x, y, width, height from the lower corner. The node is at (2, 1) and a bar is
    // 1 x 0.2, centred in height on its bone: y is 1 - 0.1 = 0.9. The next bar starts one unit on,
    // at 3. The hand's centre is at (4, 1), so its 0.2 square starts at 3.9.
    EXPECT_TRUE(Near(items[0].worldRect, {2, 0.9f, 1, 0.2f}));
    EXPECT_TRUE(Near(items[1].worldRect, {3, 0.9f, 1, 0.2f}));
    EXPECT_TRUE(Near(items[2].worldRect, {3.9f, 0.9f, 0.2f, 0.2f}));
    EXPECT_EQ(items[2].color, (engine::Color{1, 0, 0, 0.5f})) << "slot colour times view colour";
    for (const DrawItem& item : items) {
        EXPECT_EQ(item.renderer.get(), &view);
        EXPECT_EQ(item.maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    }
    // The bounds enclose all three parts, from 2 to the hand's right edge at 4.1, hence the width
    // of 2.1.
    EXPECT_TRUE(Near(*view.worldBounds(), {2, 0.9f, 2.1f, 0.2f}));
}

TEST_F(SkeletonViewsTest, AttachmentsTurnWithTheirBonesAndTheNode) {
    auto& view = Arm("Arm", {0, 0, 0});
    view.transform().SetLocalEulerAngles({0, 0, 90});
    view.skeleton().FindBone("lower")->SetLocalRotation(-90);
    // No frame runs in this test, so the new bone angle has to be brought into the matrices by
    // hand before the parts are collected.
    view.skeleton().UpdateWorldTransforms();
    std::vector<engine::SkeletonPart> items;
    view.CollectParts(items);
    ASSERT_EQ(items.size(), 3u);
    // The node's 90 degrees add to each bone's own turn: 90 for upper, 90 - 90 = 0 for lower. The
    // elbow is at (0, 1), and the hand one unit to its right, at (1, 1).
    EXPECT_TRUE(Near(items[0].pose.rotation, 90));
    EXPECT_TRUE(Near(items[1].pose.rotation, 0));
    EXPECT_TRUE(Near(items[2].pose.position.x, 1) && Near(items[2].pose.position.y, 1))
        << items[2].pose.position.x << ", " << items[2].pose.position.y;
}

TEST_F(SkeletonViewsTest, SortingOrderAndDepthPlaceTheWholeSkeletonAmongSprites) {
    // The sprite that must end up on top is made first, so the order of creation cannot give the
    // expected result. The skeleton's three sprites stay together, since they share one sorting
    // order.
    Sprite("test/fist", 2);
    auto& view = Arm("Arm", {0, 0, 0});
    view.SetSortingOrder(1);
    Sprite("test/blue_bar", 0);
    EXPECT_EQ(Sprites(Present()),
              (std::vector<std::string>{"test/blue_bar", "test/red_bar", "test/red_bar",
                                        "test/hand", "test/fist"}));
    view.SetSortingOrder(2);
    // Both now have sorting order 2, so depth decides: the smaller z is nearer and comes later in
    // the list, over the fist.
    view.transform().SetLocalPosition({0, 0, -1});  // in front of the fist at the same order
    EXPECT_EQ(Sprites(Present()),
              (std::vector<std::string>{"test/blue_bar", "test/fist", "test/red_bar",
                                        "test/red_bar", "test/hand"}));
}

TEST_F(SkeletonViewsTest, AViewShowingNothingIsOneEmptyItem) {
    Make<SkeletonAnimation>("No rig");
    // The default skin has no sleeves and the hand is cleared, so this view has a rig but nothing
    // to show. Like the view without a rig, it still takes one item, which is not a sprite.
    Arm("Bare", {0, 0, 0}, "default").skeleton().FindSlot("hand")->SetAttachment("");
    const auto& items = Present();
    EXPECT_EQ(Sprites(items), (std::vector<std::string>{"-", "-"}));
}

TEST_F(SkeletonViewsTest, TheCanvasViewPlacesTheRigOnItsPivotInCanvasUnits) {
    engine::Screen::SetSize(1280, 720);
    auto& canvas = world.CreateNode("Canvas").AddComponent<engine::Canvas>();
    engine::Node& node = world.CreateNode("Preview", &canvas.node());
    auto& graphic = node.AddComponent<engine::SkeletonGraphic>();
    graphic.rectTransform().SetAnchoredPosition({100, 0});
    ASSERT_TRUE(graphic.SetRig("test/arm"));
    graphic.SetSkin("blue");
    graphic.SetAlpha(0.5f);
    std::vector<engine::SkeletonPart> parts;
    graphic.CollectParts(parts);
    ASSERT_EQ(parts.size(), 2u) << "blue has no lower sleeve";
    EXPECT_EQ(parts[0].sprite, "test/blue_bar");
    // The screen's centre is (640, 360), so the pivot is at (740, 360). The bar starts there, 100
    // wide and centred in height: y is 360 - 10 = 350. The hand's centre is 2 units on, at 940, so
    // its left edge is at 930.
    EXPECT_TRUE(Near(parts[0].pose.Bounds(), {740, 350, 100, 20}))
        << "the rig's origin on the rect's pivot, 100 canvas units per rig unit";
    EXPECT_TRUE(Near(parts[1].pose.Bounds(), {930, 350, 20, 20}));
    EXPECT_EQ(parts[1].color.a, 0.5f);

    graphic.SetUnitSize(50);
    parts.clear();
    graphic.CollectParts(parts);
    // With 50 per unit, the hand's centre is at 740 + 100 = 840 and its side is 10, so it starts
    // at (835, 355).
    EXPECT_TRUE(Near(parts[1].pose.Bounds(), {835, 355, 10, 10}));
}

TEST_F(SkeletonViewsTest, SceneFieldsChooseTheRigSkinAnimationAndLook) {
    auto& view = static_cast<SkeletonAnimation&>(testing_support::LoadComponent(
        world, "SkeletonAnimation",
        R"({"rig": "test/arm", "skin": "blue", "animation": "wave", "loop": false,
            "timeScale": 2, "sortingOrder": 5, "color": "#ff000080",
            "maskInteraction": "VisibleInsideMask"})"));
    EXPECT_EQ(view.skeleton().skin().name(), "blue");
    EXPECT_EQ(view.currentAnimationName(0), "wave");
    EXPECT_FALSE(view.state().current(0)->loop());
    EXPECT_EQ(view.timeScale(), 2);
    EXPECT_EQ(view.sortingOrder(), 5);
    EXPECT_EQ(view.maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    // Wave lasts 1 s and the view runs at twice the speed, so half a second of the world's time
    // just reaches its end.
    Seconds(0.5f);
    EXPECT_TRUE(view.state().current(0)->isComplete()) << "1 s of wave at twice the speed";

    auto& graphic = static_cast<engine::SkeletonGraphic&>(testing_support::LoadComponent(
        world, "SkeletonGraphic",
        R"({"rig": "test/arm", "animation": "reach", "unitSize": 64, "raycastTarget": false})"));
    EXPECT_EQ(graphic.currentAnimationName(0), "reach");
    // The fields above leave out "loop", so this is the default: an animation named in a scene
    // loops.
    EXPECT_TRUE(graphic.state().current(0)->loop());
    EXPECT_EQ(graphic.unitSize(), 64);
    EXPECT_FALSE(graphic.raycastTarget());
}

TEST_F(SkeletonViewsTest, BadSceneFieldsStopTheLoadNamingTheField) {
    struct Case {
        const char* fields;
        std::string message;
    };
    // A message names the scene file and the field, then the reason. For a rig that cannot be
    // read, the reason is the rig loader's own message with the rig's file. A timeScale of 0 is
    // within the allowed range; -1 is not.
    const Case cases[] = {
        {R"({"rig": "test/nothing"})", "test.json: /rig: rigs/test/nothing.json: cannot open"},
        {R"({"rig": "test/arm", "skin": "green"})",
         "test.json: /skin: rig 'test/arm' has no skin 'green'"},
        {R"({"rig": "test/arm", "animation": "dance"})",
         "test.json: /animation: rig 'test/arm' has no animation 'dance'"},
        {R"({"animation": "wave"})", "test.json: /animation: needs a rig"},
        {R"({"rig": "test/arm", "timeScale": -1})",
         "test.json: /timeScale: timeScale is at least 0"},
    };
    for (const Case& c : cases) {
        try {
            testing_support::LoadComponent(world, "SkeletonAnimation", c.fields);
            // Reached when the load throws nothing, which would otherwise go unnoticed.
            ADD_FAILURE() << c.fields << " loaded";
        } catch (const engine::SceneLoadError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

}  // namespace
