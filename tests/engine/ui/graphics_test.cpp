/*
 * Checks what UI graphics take from their surroundings and how they tidy their input. Canvas
 * groups pass alpha, interactability and raycast blocking down the tree, so a node's result
 * combines the groups above it. Images take their native size from a lookup function shared by the
 * whole class and clamp their fill amount. Labels strip the markup they recognise from the text
 * they show.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::CanvasGroup;
using engine::Vec2;

class GraphicsTest : public testing_support::UiTest {};

TEST_F(GraphicsTest, GroupAlphasMultiplyDownTheTree) {
    engine::Node& outer = AddRect(root(), "Outer", {}, {100, 100}).node();
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    engine::Node& inner = AddRect(outer, "Inner", {}, {100, 100}).node();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    engine::Image& image = AddBox(inner, "Image", {}, {100, 100});
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.4f);
    image.SetAlpha(0.8f);
    // 0.5 * 0.4 * 0.8 = 0.16. With the inner group disabled its 0.4 drops out, leaving 0.5 * 0.8 =
    // 0.4.
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.16f);

    innerGroup.SetEnabled(false);  // takes no part
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.4f);

    outerGroup.SetAlpha(3);  // clamped
    EXPECT_FLOAT_EQ(outerGroup.alpha(), 1);
}

TEST_F(GraphicsTest, NestedGroupsCombineInteractableAndRaycasts) {
    engine::Node& outer = AddRect(root(), "Outer", {}, {100, 100}).node();
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    engine::Node& inner = AddRect(outer, "Inner", {}, {100, 100}).node();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();

    outerGroup.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::IsInteractable(inner));  // an inner group cannot turn it back on
    // A group acts on its own node and those below, so the root above it is untouched. In the same
    // way the inner group's raycast setting doesn't reach the outer node.
    EXPECT_TRUE(CanvasGroup::IsInteractable(root()));
    innerGroup.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(inner));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(outer));
}

TEST_F(GraphicsTest, NativeSizeComesFromTheSpriteLookup) {
    engine::Image& image = AddBox(root(), "Icon", {}, {10, 10});
    // With anchors apart, the size depends on the parent as well as on the size delta.
    // SetNativeSize has to bring the anchors together for the sprite's size to hold.
    image.rectTransform().SetAnchorMax({1, 1});  // stretched until sized
    image.SetSprite("star");
    EXPECT_FALSE(image.SetNativeSize());  // no lookup yet

    // The lookup is static and outlives this test, so it is cleared at the end. The failure
    // expected above holds only while none is set.
    engine::Image::SetSpriteSizeLookup([](std::string_view sprite) -> std::optional<Vec2> {
        if (sprite == "star") return Vec2{64, 48};
        return std::nullopt;
    });
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform().size(), (Vec2{64, 48}));
    EXPECT_EQ(image.rectTransform().anchorMax(), image.rectTransform().anchorMin());

    image.SetSprite("unknown");
    // A sprite the lookup doesn't know leaves the size as it was.
    EXPECT_FALSE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform().size(), (Vec2{64, 48}));
    engine::Image::SetSpriteSizeLookup(nullptr);
}

TEST_F(GraphicsTest, FillAmountStaysInRange) {
    engine::Image& image = AddBox(root(), "Bar", {}, {10, 10});
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

TEST_F(GraphicsTest, RichTextShowsWithoutItsMarkup) {
    struct Case {
        const char* text;
        const char* visible;
    };
    // Only tags that are known and complete disappear. A size tag without a value stays as text
    // although its closing tag goes, and a lone < or an unclosed tag is ordinary text.
    const Case cases[] = {
        {"<b>Hello</b> world", "Hello world"},
        {"<color=#ff0000>red</color> and <size=40>big</size>", "red and big"},
        {"<i>a</i><b></b>", "a"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<size>no value</size>", "<size>no value"},
        {"open <b", "open <b"},
    };
    auto& label = AddRect(root(), "Label", {}, {100, 40}).node().AddComponent<engine::Text>();
    label.SetRichText(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.SetText(c.text);
        EXPECT_EQ(label.visibleText(), c.visible);
    }
    // The label still holds the last case's text, so a case added at the end of the table changes
    // what is expected here.
    label.SetRichText(false);  // a plain label shows everything
    EXPECT_EQ(label.visibleText(), "open <b");
}

}  // namespace
