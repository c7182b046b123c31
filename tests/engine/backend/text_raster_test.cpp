/*
 * Checks the drawing of single text lines into pixel surfaces and the cache of open fonts behind
 * it. The rasteriser takes its fonts from the cache by face, weight, size and outline, and turns
 * to the fallback face for glyphs the primary lacks or when the primary cannot be opened. The
 * tests read pixels straight from the surfaces and compare colours, sizes and summed alpha, with
 * small tolerances where scaled sizes round to whole pixels. The cache must live as long as the
 * rasteriser that refers to it, and fonts left unused are closed as frames end.
 */
#include "engine/backend/text_raster.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace {

using engine::Color;
using engine::FontFace;
using engine::FontWeight;
using engine::TextStyle;

struct Pixel {
    int r, g, b, a;
};

// Valid only for 32-bit surfaces with alpha in the top byte, then red, green and blue, which is
// the ARGB8888 layout the colour test asserts.
Pixel At(const SDL_Surface& surface, int x, int y) {
    // Rows are stepped by pitch, which counts bytes and may include padding beyond the width.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

// Sum of coverage over the surface, and how many pixels are nearly opaque.
struct Coverage {
    // Sums alpha from 0 to 255 per pixel, so heavier strokes give a larger total whatever the text
    // colour.
    long total = 0;
    int solid = 0;
};
Coverage CoverageOf(const SDL_Surface& surface) {
    Coverage c;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const int a = At(surface, x, y).a;
            c.total += a;
            if (a > 240) ++c.solid;
        }
    }
    return c;
}

class TextRasterTest : public testing::Test {
protected:
    // Declared before the rasteriser because members are built in order and destroyed in reverse,
    // so the cache is ready first and goes last.
    engine::FontCache fonts;
    engine::TextRasterizer raster{fonts};
};

TEST_F(TextRasterTest, GlyphsComeOutInTheirColour) {
    const Color colours[] = {{1, 1, 1, 1}, {0.9f, 0.2f, 0.1f, 1}, {0, 0.5f, 1, 0.3f}};
    for (const Color& colour : colours) {
        engine::SurfacePtr line = raster.Rasterize("Hello", {.pixelSize = 40, .color = colour});
        ASSERT_TRUE(line);
        ASSERT_EQ(line->format->format, SDL_PIXELFORMAT_ARGB8888);
        // This holds for the third colour too, whose alpha of 0.3 would give about 77 if it were
        // applied: the surface carries glyph coverage, not the style's alpha.
        EXPECT_GT(CoverageOf(*line).solid, 100);
        for (int y = 0; y < line->h; ++y) {
            for (int x = 0; x < line->w; ++x) {
                const Pixel p = At(*line, x, y);
                // Fully transparent pixels show no colour, so theirs is not checked. Partly
                // covered edge pixels are, and must have the full text colour: colour is not
                // multiplied by coverage, and 0.9 gives about 229 at an edge as well.
                if (p.a == 0) continue;
                ASSERT_NEAR(p.r, colour.r * 255, 1) << x << "," << y;
                ASSERT_NEAR(p.g, colour.g * 255, 1) << x << "," << y;
                ASSERT_NEAR(p.b, colour.b * 255, 1) << x << "," << y;
            }
        }
    }
}

TEST_F(TextRasterTest, SizeAndWeightChangeTheMeasure) {
    const TextStyle small{.pixelSize = 20};
    const TextStyle large{.pixelSize = 40};
    const TextStyle bold{.weight = FontWeight::Bold, .pixelSize = 40};
    const int smallWidth = raster.MeasureLine("Playtown", small);
    EXPECT_GT(smallWidth, 40);
    EXPECT_NEAR(raster.MeasureLine("Playtown", large), 2 * smallWidth, 4);
    EXPECT_GT(raster.MeasureLine("Playtown", bold), raster.MeasureLine("Playtown", large));
    EXPECT_NEAR(raster.LineHeight(large), 2 * raster.LineHeight(small), 3);

    engine::SurfacePtr line = raster.Rasterize("Playtown", large);
    ASSERT_TRUE(line);
    // Layout relies on the measured width before anything is drawn, so the two may differ by only
    // a few pixels.
    EXPECT_NEAR(line->w, raster.MeasureLine("Playtown", large), 3);
    EXPECT_LE(line->h, raster.LineHeight(large) + 2);
    EXPECT_GT(CoverageOf(*raster.Rasterize("Playtown", bold)).total, CoverageOf(*line).total);
}

TEST_F(TextRasterTest, AnOutlineSurroundsTheFillInItsOwnColour) {
    const TextStyle plain{.pixelSize = 40, .color = {1, 0, 0, 1}};
    TextStyle outlined = plain;
    outlined.outlineColor = {0, 0, 1, 1};
    outlined.outlinePixels = 3;
    engine::SurfacePtr inner = raster.Rasterize("O", plain);
    engine::SurfacePtr outer = raster.Rasterize("O", outlined);
    ASSERT_TRUE(inner && outer);
    // An outline of 3 pixels adds a margin on both sides, so each dimension grows by 2 * 3 = 6.
    EXPECT_EQ(outer->w, inner->w + 6);
    EXPECT_EQ(outer->h, inner->h + 6);

    int red = 0, blue = 0;
    for (int y = 0; y < outer->h; ++y) {
        for (int x = 0; x < outer->w; ++x) {
            const Pixel p = At(*outer, x, y);
            // Skips edges where fill and outline blend into each other or into the background, so
            // that the pixels counted below are purely one or the other.
            if (p.a < 250) continue;
            if (p.r > 250 && p.b < 5) ++red;
            if (p.b > 250 && p.r < 5) ++blue;
            // The fill sits where it was, shifted by the margin.
            if (p.r > 250 && p.b < 5) {
                ASSERT_GE(x - 3, 0);
                ASSERT_GE(y - 3, 0);
                EXPECT_GT(At(*inner, x - 3, y - 3).a, 200) << x << "," << y;
            }
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);

    // A see-through outline colour draws no outline at all.
    outlined.outlineColor.a = 0;
    EXPECT_EQ(raster.Rasterize("O", outlined)->w, inner->w);
}

TEST_F(TextRasterTest, GlyphsTheFaceLacksComeFromTheFallback) {
    const TextStyle style{.pixelSize = 40};
    TTF_Font* primary = fonts.Get(FontFace::Primary, FontWeight::Regular, 40);
    TTF_Font* fallback = fonts.Get(FontFace::Fallback, FontWeight::Regular, 40);
    ASSERT_TRUE(primary && fallback);
    // The test proves something only if the primary face really lacks the arrow and the fallback
    // has it, so both are checked before anything is measured.
    ASSERT_FALSE(TTF_GlyphIsProvided32(primary, 0x2192));  // RIGHTWARDS ARROW
    ASSERT_TRUE(TTF_GlyphIsProvided32(fallback, 0x2192));

    int arrowWidth = 0, aWidth = 0;
    TTF_SizeUTF8(fallback, "\u2192", &arrowWidth, nullptr);
    TTF_SizeUTF8(primary, "a", &aWidth, nullptr);
    // The line is split into runs, each measured in the font that draws it, so the width is the
    // plain sum of the two.
    EXPECT_EQ(raster.MeasureLine("a\u2192", style), aWidth + arrowWidth);

    // The arrow's pixels are the fallback's own rendering of it.
    engine::SurfacePtr line = raster.Rasterize("\u2192", style);
    // The wrapper takes ownership of the surface SDL_ttf returns and frees it. White is as good as
    // any colour here, because the comparison adds up alpha alone.
    engine::SurfacePtr direct(TTF_RenderUTF8_Blended(fallback, "\u2192", {255, 255, 255, 255}));
    ASSERT_TRUE(line && direct);
    EXPECT_EQ(CoverageOf(*line).total, CoverageOf(*direct).total);
}

TEST_F(TextRasterTest, EmptyLinesDrawNothing) {
    EXPECT_FALSE(raster.Rasterize("", {}));
    EXPECT_EQ(raster.MeasureLine("", {}), 0);
}

TEST(FontCacheTest, AMissingFontIsLoggedOnceAndItsTextSkipped) {
    testing_support::LogCapture log;
    // Starts from the installed paths and breaks just the two regular ones, so the bold files stay
    // usable for the last check.
    engine::FontFiles files = engine::FontFiles::Installed();
    files.regular = "/nonexistent/Missing-Regular.ttf";
    files.fallbackRegular = "/nonexistent/Missing-Fallback.ttf";
    engine::FontCache fonts(files);
    engine::TextRasterizer raster(fonts);
    // The size changes on each pass, so a failure remembered per size would be logged again. Six
    // calls must still leave two errors, one for each missing file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(raster.Rasterize("Hello", {.pixelSize = 30 + i}));
        EXPECT_EQ(raster.MeasureLine("Hello", {}), 0);
    }
    const std::vector<std::string> errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The order shows that the primary face is tried before the fallback.
    EXPECT_NE(errors[0].find("Missing-Regular.ttf"), std::string::npos);
    EXPECT_NE(errors[1].find("Missing-Fallback.ttf"), std::string::npos);

    // The bold faces are there, so bold text still draws.
    EXPECT_TRUE(raster.Rasterize("Hello", {.weight = FontWeight::Bold}));
}

TEST(FontCacheTest, EachSizeAndOutlineIsOneFontClosedWhenUnused) {
    engine::FontCache fonts;
    TTF_Font* small = fonts.Get(FontFace::Primary, FontWeight::Regular, 20);
    ASSERT_TRUE(small);
    EXPECT_EQ(fonts.Get(FontFace::Primary, FontWeight::Regular, 20), small);
    // An outline of 2 makes a separate font, since SDL_ttf keeps the outline as a setting of the
    // open font and sharing it would change the plain text as well.
    EXPECT_NE(fonts.Get(FontFace::Primary, FontWeight::Regular, 20, 2), small);
    EXPECT_NE(fonts.Get(FontFace::Primary, FontWeight::Bold, 20), small);
    EXPECT_NE(fonts.Get(FontFace::Primary, FontWeight::Regular, 21), small);
    // The plain font, the outlined one, the bold one and the one of size 21; the repeated request
    // added nothing.
    EXPECT_EQ(fonts.size(), 4u);
    // A zoom passes through sizes; only the one still in use stays open.
    for (int64_t frame = 0; frame <= engine::kCacheKeepFrames; ++frame) {
        EXPECT_TRUE(fonts.Get(FontFace::Primary, FontWeight::Regular, 20));
        fonts.EndFrame();
    }
    EXPECT_EQ(fonts.size(), 1u);
}

TEST(FontCacheTest, OnlyTheFallbackLeftStillDrawsEverything) {
    testing_support::LogCapture log;
    engine::FontFiles files = engine::FontFiles::Installed();
    files.regular = "/nonexistent/Missing-Regular.ttf";
    engine::FontCache fonts(files);
    engine::TextRasterizer raster(fonts);
    // The fallback stands in for the whole text here, not just for single missing glyphs, and the
    // missing primary file is still reported once.
    EXPECT_TRUE(raster.Rasterize("Hello", {}));
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
