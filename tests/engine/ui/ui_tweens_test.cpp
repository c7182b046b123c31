/*
 * Each tween shortcut for a rect, a canvas group or an image runs for one second on the same box
 * and is read back halfway and after its end. A table pairs a lambda that starts the tween with
 * one that reads the driven value, so a single loop can reset the box, step time and check every
 * row. The other tests cover rounding to whole units and tweens that end because they are killed
 * by target or their node is destroyed.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
namespace Tweens = engine::Tweens;

class UiTweensTest : public testing_support::UiTest {
protected:
    UiTweensTest()
        : image(AddBox(root(), "Box", {}, {100, 100})),
          rect(image.rectTransform()),
          group(image.node().AddComponent<engine::CanvasGroup>()) {}

    // Declared first because rect and group are initialised from it, and members are initialised
    // in declaration order.
    engine::Image& image;
    engine::RectTransform& rect;
    engine::CanvasGroup& group;
};

TEST_F(UiTweensTest, EachShortcutDrivesItsProperty) {
    struct Case {
        const char* name;
        std::function<Tween()> start;  // from 0 (or the value set up) to 100 (or 1) in 1 s
        std::function<float()> read;
        float half, end;
    };
    const Case cases[] = {
        {"anchored position",
         [&] {
             // Reading x minus y checks both axes with one number: 50 - (-50) = 100 halfway and
             // 100 - (-100) = 200 at the end.
             return Tweens::AnchorPos(rect, {100, -100}, 1);
         },
         [&] { return rect.anchoredPosition().x - rect.anchoredPosition().y; }, 100, 200},
        {"anchored position 3D",
         [&] {
             return Tweens::AnchorPos3D(rect, {0, 0, 100}, 1);
         },
         [&] { return rect.anchoredPosition3D().z; }, 50, 100},
        {"anchored x", [&] { return Tweens::AnchorPosX(rect, 100, 1); },
         [&] { return rect.anchoredPosition().x; }, 50, 100},
        {"anchored y", [&] { return Tweens::AnchorPosY(rect, 100, 1); },
         [&] { return rect.anchoredPosition().y; }, 50, 100},
        {"anchor min",
         [&] {
             // This row runs downwards from the 0.5 set up by the loop, so halfway is (0.5 + 0.2)
             // / 2 = 0.35.
             return Tweens::AnchorMin(rect, {0, 0.2f}, 1);
         },
         [&] { return rect.anchorMin().y; }, 0.35f, 0.2f},
        {"size delta",
         [&] {
             return Tweens::SizeDelta(rect, {200, 200}, 1);
         },
         [&] { return rect.sizeDelta().y; }, 150, 200},
        {"width", [&] { return Tweens::SizeDeltaX(rect, 200, 1); }, [&] { return rect.size().x; },
         150, 200},
        {"group alpha", [&] { return Tweens::Fade(group, 0, 1); }, [&] { return group.alpha(); },
         0.5f, 0},
        {"graphic alpha", [&] { return Tweens::Fade(image, 0, 1); }, [&] { return image.alpha(); },
         0.5f, 0},
        {"graphic colour",
         [&] {
             return Tweens::ColorTo(image, engine::Color{0, 1, 1, 1}, 1);
         },
         [&] { return image.color().r; }, 0.5f, 0},
        {"fill amount", [&] { return Tweens::FillAmount(image, 0, 1); },
         [&] { return image.fillAmount(); }, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one box, so each driven property is put back first. Without this, the
        // size delta row would leave the width at 200 and the width row after it would have
        // nothing to move.
        rect.SetAnchoredPosition3D({});
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetSizeDelta({100, 100});
        group.SetAlpha(1);
        image.SetColor(engine::Color::White());
        image.SetFillAmount(1);

        // Linear easing makes half the time give half the change, which the half column assumes.
        Tween tween = c.start().SetEase(Ease::Linear);
        Seconds(0.5f);
        EXPECT_NEAR(c.read(), c.half, 1e-3f);
        // 1.1 s in total, past the 1 s end, so the exact end value is due.
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(c.read(), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(UiTweensTest, SnappingLandsOnWholeUnits) {
    Tweens::AnchorPosX(rect, 10, 1, true).SetEase(Ease::Linear);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const float x = rect.anchoredPosition().x;
        EXPECT_EQ(x, std::round(x));
    }
}

TEST_F(UiTweensTest, TweensStopWithTheirTarget) {
    Tween move = Tweens::AnchorPosY(rect, 100, 1);
    Tween fade = Tweens::Fade(group, 0, 1);
    // Only the move is counted: the fade's target is the group, even though it sits on the same
    // node as the rect.
    EXPECT_EQ(Tweens::KillTweensOf(rect), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());

    image.node().Destroy();
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
