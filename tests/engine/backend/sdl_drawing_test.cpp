// The SDL backend's pictures, read back from screenshots: draw order, turns, flips and tints,
// masks, placeholders for art that cannot be drawn, the letterboxed view and painters.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/backend/draw_order_cases.h"
#include "tests/engine/backend/sdl_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using backend_test::kBlack;
using backend_test::kBlue;
using backend_test::kGreen;
using backend_test::kMagenta;
using backend_test::kRed;
using backend_test::kYellow;
using backend_test::Near;
using backend_test::Rgb;
using engine::SpriteMaskInteraction;
using engine::SpriteRenderer;
using engine::Vec3;

// Builds small scenes of sprites, masks, lines and painters, has the SDL backend draw them, and
// checks single pixels of the saved picture. A test sets up its scene and then calls Shoot, which
// steps, presents, saves and reloads a frame, so later changes need another Shoot. The fixture's
// At takes world units and goes through the camera, while Picture::At takes raw picture pixels.
// Many probes sit just inside or outside an expected edge, so that a wrong size or turn changes
// the colour read.
class SdlDrawingTest : public backend_test::SdlTest {
protected:
    SpriteRenderer& Sprite(const char* sprite, Vec3 position, float scale = 1) {
        auto& r = Make<SpriteRenderer>(sprite, position);
        r.SetSprite(sprite);
        r.transform().SetLocalScale({scale, scale, 1});
        return r;
    }
};

// Any name other than red or green counts as blue, so a draw order case that ends in a sprite of
// another colour needs its own line here.
Rgb ColourOf(const std::string& sprite) {
    if (sprite == "fixture/red") return kRed;
    if (sprite == "fixture/green") return kGreen;
    return kBlue;
}

TEST_F(SdlDrawingTest, FrontSpriteOfEachCaseIsTheLastInTheDrawList) {
    const auto& cases = backend_test::DrawOrderCases();
    // Cases stand 3 units apart in one row: case 0 at x = -6, case 1 at -3, case 2 at 0. The
    // checking loop must use the same formula to find them again.
    for (size_t i = 0; i < cases.size(); ++i)
        backend_test::Place(world, cases[i], -6 + 3 * static_cast<float>(i), 0);
    const auto picture = Shoot();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Rgb front = ColourOf(cases[i].order.back());
        EXPECT_PRED3(Near, At(*picture, -6 + 3 * static_cast<float>(i), 0), front, 12)
            << cases[i].what;
    }
    EXPECT_EQ(At(*picture, 0, 3), kBlack) << "the camera's background";
}

TEST_F(SdlDrawingTest, SpritesTurnFlipAndTintAboutTheirPivot) {
    // fixture/left_half is 2 x 1 units, yellow on its left half only.
    Sprite("fixture/left_half", {-5, 2, 0});
    Sprite("fixture/left_half", {0, 2, 0}).SetFlipX(true);
    // A quarter turn anticlockwise takes the middle of the yellow half from (-0.5, 0) to (0, -0.5)
    // about the pivot, so yellow is looked for at y = 1.5 and black at 2.5.
    Sprite("fixture/left_half", {5, 2, 0}).transform().SetLocalEulerAngles({0, 0, 90});
    Sprite("fixture/left_half", {-5, -2, 0}).transform().SetLocalScale({-1, 1, 1});
    Sprite("fixture/white", {0, -2, 0}).SetColor({0, 0, 1, 1});
    // Over the black background, half of 255 is about 128 in each channel; the tolerance of 12
    // below absorbs the rounding.
    Sprite("fixture/white", {5, -2, 0}).SetColor({1, 1, 1, 0.5f});

    const auto picture = Shoot();
    struct Probe {
        const char* what;
        float x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {"plain: left half", -5.5f, 2, kYellow},
        {"plain: right half", -4.5f, 2, kBlack},
        {"flipX: left half", -0.5f, 2, kBlack},
        {"flipX: right half", 0.5f, 2, kYellow},
        {"turned a quarter left: the left half is below", 5, 1.5f, kYellow},
        {"turned a quarter left: nothing above", 5, 2.5f, kBlack},
        {"negative x scale: left half", -5.5f, -2, kBlack},
        {"negative x scale: right half", -4.5f, -2, kYellow},
        {"white tinted blue", 0, -2, kBlue},
        {"white at half alpha over black", 5, -2, {128, 128, 128}},
    };
    for (const Probe& p : probes)
        EXPECT_PRED3(Near, At(*picture, p.x, p.y), p.expected, 12) << p.what;
}

TEST_F(SdlDrawingTest, MasksShowSpritesInsideOrOutsideTheirAlpha) {
    // Two circle masks 2 units across, each for one sorting order.
    auto& left = Make<engine::SpriteMask>("Left mask", {-4, 0, 0});
    left.SetSprite("fixture/circle");
    left.transform().SetLocalScale({2, 2, 1});
    // The range includes both ends: 0 to 0 takes in sprites of order 0, such as the blue one, and
    // leaves the green one to the right mask.
    left.SetSortingRange(0, 0);
    auto& right = Make<engine::SpriteMask>("Right mask", {4, 0, 0});
    right.SetSprite("fixture/circle");
    right.transform().SetLocalScale({2, 2, 1});
    right.SetSortingRange(1, 1);

    Sprite("fixture/blue", {-4, 0, 0}, 3)
        .SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto& outside = Sprite("fixture/green", {4, 0, 0}, 3);
    outside.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    outside.SetSortingOrder(1);
    auto& unmasked = Sprite("fixture/red", {0, 3, 0});
    unmasked.SetSortingOrder(1);
    auto& noMask = Sprite("fixture/red", {0, -3, 0});
    noMask.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    noMask.SetSortingOrder(5);

    const auto picture = Shoot();
    EXPECT_EQ(At(*picture, -4, 0), kBlue) << "inside: the circle shows the sprite";
    // 1.3 units off centre both ways is still within the sprite, which reaches 1.5, but about 1.84
    // from the centre of a circle of radius 1.
    EXPECT_EQ(At(*picture, -5.3f, 1.3f), kBlack) << "inside: the corner outside the circle";
    EXPECT_EQ(At(*picture, 4, 0), kBlack) << "outside: the circle is a hole";
    EXPECT_EQ(At(*picture, 5.3f, 1.3f), kGreen) << "outside: the corner shows";
    EXPECT_EQ(At(*picture, 0, 3), kRed) << "a sprite without interaction ignores masks";
    EXPECT_EQ(At(*picture, 0, -3), kBlack) << "inside no mask of its order shows nothing";
}

TEST_F(SdlDrawingTest, ArtThatCannotBeDrawnIsAMagentaPlaceholderOfTheSpriteSize) {
    testing_support::LogCapture log;
    Sprite("fixture/nowhere", {-3, 0, 0});
    Sprite("fixture/not_svg", {3, 0, 0}, 2);
    // Draws the same broken art in an extra frame, so the count of log lines below also shows that
    // the error is not repeated per frame.
    Shoot();
    const auto picture = Shoot();
    // Missing sprites keep the default size: 100 px art, 1 unit across.
    EXPECT_EQ(At(*picture, -3, 0), kMagenta);
    // The square spans -3.5 to -2.5 in x: -3.4 is just within it and -3.6 just outside.
    EXPECT_EQ(At(*picture, -3.4f, 0.4f), kMagenta);
    EXPECT_EQ(At(*picture, -3.6f, 0), kBlack);
    EXPECT_EQ(At(*picture, 3.9f, 0.9f), kMagenta) << "scaled like any sprite";
    EXPECT_EQ(At(*picture, 4.1f, 0), kBlack);
    const auto errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << "one line per file, however often it is drawn";
    EXPECT_NE(errors[0].find("art/fixture/nowhere.svg"), std::string::npos);
    EXPECT_NE(errors[1].find("art/fixture/not_svg.svg"), std::string::npos);
}

TEST_F(SdlDrawingTest, LinesDrawTheirWidthInTheirColour) {
    auto& line = Make<engine::LineRenderer>("Line");
    line.SetPoints({{-4, 0}, {4, 0}, {4, 3}});
    line.SetWidth(0.5f);
    line.SetColor({0, 1, 0, 1});
    const auto picture = Shoot();
    // Half of the 0.5 width lies on either side of the path, so the edge is at 0.25: 0.2 is drawn
    // and 0.4 is not.
    EXPECT_EQ(At(*picture, 0, 0.2f), kGreen);
    EXPECT_EQ(At(*picture, 0, 0.4f), kBlack);
    EXPECT_EQ(At(*picture, 4.2f, 2), kGreen);
    // The first segment ends at x = 4 and the second starts at y = 0, so neither covers this point
    // by itself; it takes the joint's extended outer corner.
    EXPECT_EQ(At(*picture, 4.2f, -0.2f), kGreen) << "the corner is mitred";
}

TEST_F(SdlDrawingTest, TallerWindowLetterboxesTheReferenceView) {
    Sprite("fixture/red", {0, 0, 0});
    Sprite("fixture/green", {0, 4.5f, 0});
    SDL_SetWindowSize(backend->window(), 1280, 900);
    ASSERT_TRUE(backend->PumpEvents(world));
    const auto picture = Shoot();
    ASSERT_EQ(picture->width(), 1280);
    ASSERT_EQ(picture->height(), 900);
    // The view keeps 720 rows, which leaves (900 - 720) / 2 = 90 above and below. Rows are given
    // in raw picture pixels, bars included: the view's centre, row 360, lies at 450.
    EXPECT_EQ(picture->At(640, 40), kBlack) << "the bar above";
    EXPECT_EQ(picture->At(640, 450), kRed) << "the view's centre";
    EXPECT_EQ(picture->At(640, 90 + 20), kGreen) << "the top of the view";
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
}

// Fills a square around the view's centre and keeps the frame's measures, so that the test can
// check them after the shot.
class FillPainter final : public engine::FramePainter {
public:
    void Paint(engine::SdlFrame& frame, engine::World&) override {
        width = frame.width;
        height = frame.height;
        pixelScale = frame.pixelScale;
        const SDL_Rect rect{600, 320, 80, 80};
        SDL_SetRenderDrawColor(frame.renderer, 0, 0, 255, 255);
        SDL_RenderFillRect(frame.renderer, &rect);
    }
    int width = 0, height = 0;
    float pixelScale = 0;
};

TEST_F(SdlDrawingTest, PaintersDrawOverTheWorldInReferencePixels) {
    Sprite("fixture/red", {0, 0, 0}, 3);
    auto painter = std::make_unique<FillPainter>();
    // Taken before the move: the backend then owns the painter, but the object itself stays where
    // it is, so the reference holds while the backend keeps it.
    const FillPainter& seen = *painter;
    backend->AddPainter(std::move(painter));
    const auto picture = Shoot();
    EXPECT_EQ(picture->At(640, 360), kBlue);
    EXPECT_EQ(picture->At(640, 300), kRed);
    EXPECT_EQ(seen.width, 1280);
    EXPECT_EQ(seen.height, 720);
    EXPECT_FLOAT_EQ(seen.pixelScale, 1);
}

TEST_F(SdlDrawingTest, ScreenshotToAnUnwritablePlaceFailsWithALine) {
    testing_support::LogCapture log;
    Frames();
    // A frame is presented first, so that the missing folder is what makes the save fail.
    backend->Present(world);
    EXPECT_FALSE(backend->SaveScreenshot((folder() / "no/such/folder/shot.png").string()));
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
