/*
 * Checks how a canvas turns a screen size into a scale factor, and how points pass between pixels,
 * canvas units and UI world space. The first test calls the static scale function with no scene.
 * The others use the fixture's canvas and change the screen size through global state, which the
 * canvas reads back without a frame in between. Screen y runs down while canvas and world y run
 * up, so conversions flip it.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Canvas;
using engine::Vec2;

TEST(CanvasScaleTest, MatchesWidthHeightOrABlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The blend multiplies powers of the two ratios: 2560x720 at 0.5 gives sqrt(2 * 1), and
    // 640x1440 gives sqrt(0.5 * 2) = 1.
    const Case cases[] = {
        {{1280, 720}, 0, 1},
        {{2560, 1440}, 0.3f, 2},
        {{2560, 720}, 0, 2},                   // wide screen, width matched
        {{2560, 720}, 1, 1},                   // wide screen, height matched
        {{2560, 720}, 0.5f, std::sqrt(2.0f)},  // halfway, geometrically
        {{640, 1440}, 0.5f, 1},                // half as wide, twice as high cancel out
        {{1920, 1080}, 1, 1.5f},
        {{0, 720}, 0, 1},  // no screen yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::kDefaultReferenceResolution, c.match),
                    c.scale, 1e-5f);
    }
}

class CanvasTest : public testing_support::UiTest {};

TEST_F(CanvasTest, CanvasCoversTheScreenInReferenceUnits) {
    canvas->SetMatchWidthOrHeight(1);
    engine::Screen::SetSize(1600, 1440);  // height matched: scale 2
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->size(), (Vec2{800, 720}));
    // Height 20 is 40 pixels from the bottom, so y = 1440 - 40 = 1400 from the top.
    EXPECT_EQ(canvas->CanvasToScreen({100, 20}), (Vec2{200, 1400}));
    EXPECT_EQ(canvas->ScreenToCanvas({200, 1400}), (Vec2{100, 20}));

    // A canvas below it takes the root's scale.
    auto& nested = world.CreateNode("Nested", &root()).AddComponent<Canvas>();
    // As a root, matching the width would give 1600 / 1280 = 1.25.
    nested.SetMatchWidthOrHeight(0);
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_FLOAT_EQ(nested.scaleFactor(), 2);
}

TEST_F(CanvasTest, ScreenPixelsAndUiWorldSpaceFlipY) {
    EXPECT_EQ(Canvas::ScreenToWorld({10, 700}), (Vec2{10, 20}));
    EXPECT_EQ(Canvas::WorldToScreen({10, 20}), (Vec2{10, 700}));
}

}  // namespace
