/*
 * Paints small UI worlds with the canvas painter and judges the result by its pixels. A test
 * builds rects under the canvas root, then Paint clears a target texture of the reference size,
 * runs the painter and reads the frame back into a Picture, which is probed at points or searched
 * for lit areas. The same tests run on an OpenGL and a software renderer. Sprites come from a
 * temporary content root that each test writes and removes. The last fixture instead opens the
 * real backend in windows of two sizes.
 */
#include "engine/backend/sdl_canvas_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/content.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/backend/sdl_fixture.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Alignment = engine::Text::Alignment;
using backend_test::kBlue;
using backend_test::kGreen;
using backend_test::kRed;
using backend_test::Near;
using backend_test::Rgb;
using engine::Color;
using engine::Image;
using engine::Vec2;

// The target texture has the reference size, so one UI unit is one pixel and expected positions
// can be worked out from the layout numbers.
constexpr int kWidth = engine::kReferenceWidth;
constexpr int kHeight = engine::kReferenceHeight;

// 40x40 of white.
constexpr const char* kSolidSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
    R"(<rect width="40" height="40" fill="#ffffff"/></svg>)";
// 30x30 cut by 10-pixel borders: red corners, green edges, a blue centre.
constexpr const char* kSlicedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
    R"(<rect width="30" height="30" fill="#00ff00"/>)"
    R"(<rect x="10" y="10" width="10" height="10" fill="#0000ff"/>)"
    R"(<rect width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="20" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect y="20" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="20" y="20" width="10" height="10" fill="#ff0000"/></svg>)";
// Written beside sliced.svg under the same base name. Borders of 10 on each side leave the middle
// 10 of 30 pixels, which is just the blue square.
constexpr const char* kSlicedSettings = R"({"border": [10, 10, 10, 10]})";

constexpr Rgb kWhite{255, 255, 255};

// A painted frame read back from the renderer.
class Picture {
public:
    // Expects kWidth * kHeight ARGB pixels, row after row with no padding, as ReadBack delivers
    // them.
    explicit Picture(std::vector<Uint32> pixels) : _pixels(std::move(pixels)) {}

    // The point must lie inside the frame; there is no check. Red sits in bits 16 to 23, green in
    // 8 to 15 and blue in the lowest 8, so 0xFFFF8000 reads as (255, 128, 0). Alpha is dropped.
    [[nodiscard]] Rgb At(int x, int y) const {
        const Uint32 p = _pixels[static_cast<size_t>(y) * kWidth + x];
        return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    // How many pixels of the area pass.
    [[nodiscard]] int Count(SDL_Rect area, const std::function<bool(Rgb)>& pass) const {
        int count = 0;
        ForEach(area, [&](int x, int y) { count += pass(At(x, y)) ? 1 : 0; });
        return count;
    }
    // The bounds of the pixels of the area that are not black (empty when there are none).
    [[nodiscard]] SDL_Rect LitBounds(SDL_Rect area = {0, 0, kWidth, kHeight}) const {
        // Starts inside out, so the first lit pixel sets all four sides. If none is found, right
        // stays at -1 and marks the result as empty.
        int left = kWidth, top = kHeight, right = -1, bottom = -1;
        ForEach(area, [&](int x, int y) {
            const Rgb p = At(x, y);
            // Channels adding up to 24 or less, such as (8, 8, 8), pass for black, which keeps the
            // faintest smoothed edge pixels out of the bounds.
            if (p.r + p.g + p.b <= 24) return;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        });
        if (right < 0) return {};
        // right and bottom are the last lit pixels themselves, hence the + 1: a single lit column
        // has width 1.
        return {left, top, right - left + 1, bottom - top + 1};
    }
    // The brightest red channel in the area.
    [[nodiscard]] int MaxRed(SDL_Rect area) const {
        int most = 0;
        // Suits text: the brightest pixel is one a glyph covers fully, whatever its smoothed edges
        // look like.
        ForEach(area, [&](int x, int y) { most = std::max(most, At(x, y).r); });
        return most;
    }

private:
    template <class Fn>
    static void ForEach(SDL_Rect area, Fn&& fn) {
        // Clips the area to the frame, so callers may pass one that reaches outside and At still
        // gets valid points.
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, kHeight); ++y)
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, kWidth); ++x)
                fn(x, y);
    }

    std::vector<Uint32> _pixels;
};

// SDL_CreateRenderer takes a driver's index, not its name. The -1 for an unknown name is also
// SDL's value for the first driver that supports the requested flags.
int DriverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// The game's renderer on a hidden window, or nullptr without a display. Made once and kept for
// the whole program on purpose: SDL unloads the GL driver with its last window, and
// LeakSanitizer cannot name what an unloaded driver left behind, so tests/lsan.supp would not
// match it.
SDL_Renderer* SharedGlRenderer() {
    // A function-local static runs the lambda once. A nullptr is remembered as well, so without a
    // display later tests skip at once instead of trying again.
    static SDL_Renderer* const renderer = [] {
        // Has to be set before video starts. Otherwise SDL catches SIGINT and SIGTERM and turns
        // them into quit events, which nothing here reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The cast gives this return the same type as the one below; a lambda with a deduced
        // return type needs them to agree.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Renderer*>(nullptr);
        SDL_Window* window = SDL_CreateWindow("canvas painter test", 0, 0, kWidth, kHeight,
                                              SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        // Target texture support is asked for because the fixture paints into a texture, not into
        // the hidden window.
        return window ? SDL_CreateRenderer(window, DriverIndex("opengl"),
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                      : nullptr;
    }();
    return renderer;
}

// A UI world painted into a reference-sized target texture of the renderer named by the
// parameter: "opengl" (the game's, needs a display) or "software".
class CanvasPainterTest : public testing_support::UiTest,
                          public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // Comes first so that the content root already points at the test's art when the textures
        // are made and the first frame is painted.
        WriteArt();
        if (GetParam() == "opengl") {
            _renderer = SharedGlRenderer();
            // Skipping leaves SetUp here, but GoogleTest still calls TearDown, which therefore has
            // to cope with members that were not set.
            if (!_renderer) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
        } else {
            // The software renderer draws into this surface in memory and needs no display.
            _surface =
                SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_TRUE(_surface) << SDL_GetError();
            _renderer = SDL_CreateSoftwareRenderer(_surface);
            ASSERT_TRUE(_renderer) << SDL_GetError();
        }
        // Both renderers paint into a texture of the same kind and size, so the checks need not
        // know which one is in use.
        _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kWidth, kHeight);
        ASSERT_TRUE(_target) << SDL_GetError();
        textures = std::make_unique<engine::SpriteTextures>(_renderer);
        painter = std::make_unique<engine::SdlCanvasPainter>();
    }

    void TearDown() override {
        painter.reset();  // its textures go before their renderer
        textures.reset();
        if (_target) SDL_DestroyTexture(_target);
        // The shared OpenGL renderer lives on into the next test and must not keep this test's
        // target.
        if (_renderer) SDL_SetRenderTarget(_renderer, nullptr);
        if (_surface) {  // the software renderer is this test's own
            // The renderer draws into the surface, so it has to go before the surface does.
            SDL_DestroyRenderer(_renderer);
            SDL_FreeSurface(_surface);
        }
        // The old root returns before the directory is deleted, so the content root does not point
        // at a removed path. The error code overload keeps a failed removal from throwing.
        engine::Content::SetRoot(_previousContent);
        std::error_code ignored;
        std::filesystem::remove_all(_content, ignored);
    }

    // Paints one frame over black (clearing inside the renderer's clip, if it has one).
    void PaintOnly() {
        // Setting a texture as target can reset the renderer's clip. A target that is already in
        // place is left alone, so a test can set a clip beforehand and have it hold while
        // painting.
        if (SDL_GetRenderTarget(_renderer) != _target) SDL_SetRenderTarget(_renderer, _target);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        engine::SdlFrame frame{_renderer, *textures, kWidth, kHeight, 1};
        painter->Paint(frame, world);
    }
    // Paints one frame over black and reads it back.
    Picture Paint() {
        PaintOnly();
        return ReadBack();
    }
    // Reads the frame painted last.
    Picture ReadBack() {
        std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
        // Reads from the current target, so this must come before the target is reset below. The
        // pitch of kWidth * 4 bytes leaves no padding between rows, as Picture expects.
        EXPECT_EQ(SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kWidth * 4),
                  0)
            << SDL_GetError();
        // From here on the renderer's target is no longer the texture; a test that wants to
        // inspect the state after painting calls PaintOnly and looks before ReadBack.
        SDL_SetRenderTarget(_renderer, nullptr);
        return Picture(std::move(pixels));
    }

    // A label on the canvas, its centre `center` from the canvas's centre.
    engine::Text& AddText(Vec2 center, Vec2 size, std::string text, int fontSize,
                          Alignment alignment = Alignment::MiddleCenter) {
        // `center` has y up while pixels count down: {0, 100} is 100 pixels above the middle of
        // the frame.
        auto& label = AddRect(root(), "Label", center, size).node().AddComponent<engine::Text>();
        label.SetText(std::move(text));
        label.SetFontSize(fontSize);
        label.SetAlignment(alignment);
        return label;
    }
    // Where a rect shows, in whole screen pixels.
    static SDL_Rect PixelsOf(const engine::Graphic& graphic) {
        // Rounds to the nearest pixel instead of truncating, so an edge computed as 99.9999 gives
        // 100 and not 99.
        const engine::Rect r = graphic.rectTransform().screenRect();
        return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    }

    [[nodiscard]] SDL_Renderer* renderer() const { return _renderer; }
    [[nodiscard]] SDL_Texture* target() const { return _target; }

    std::unique_ptr<engine::SpriteTextures> textures;
    std::unique_ptr<engine::SdlCanvasPainter> painter;

private:
    void WriteArt() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-paint-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable string, which afterwards
        // holds the real path. Each test gets a directory of its own.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        _content = pattern;
        std::filesystem::create_directories(_content / "art/test");
        std::ofstream(_content / "art/test/solid.svg") << kSolidSvg;
        std::ofstream(_content / "art/test/sliced.svg") << kSlicedSvg;
        std::ofstream(_content / "art/test/sliced.json") << kSlicedSettings;
        // Must be read before SetRoot replaces it; TearDown puts it back.
        _previousContent = engine::Content::root();
        engine::Content::SetRoot(_content);
    }

    std::filesystem::path _content;
    std::filesystem::path _previousContent;
    // Set only for the software renderer. TearDown takes it as the sign that _renderer belongs to
    // this test.
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _target = nullptr;
};

TEST_P(CanvasPainterTest, TextShowsInItsColourInsideItsRect) {
    engine::Text& label = AddText({0, 0}, {500, 120}, "Hello", 64);
    // Green is half of red at any coverage: a half-covered edge pixel is about (128, 64, 0), and 2
    // * 64 - 128 = 0. That lets the check below accept smoothed edges and still catch a wrong
    // colour.
    label.SetColor({1, 0.5f, 0, 1});
    const Picture picture = Paint();
    const SDL_Rect area = PixelsOf(label);

    EXPECT_GT(picture.Count(area, [](Rgb p) { return Near(p, {255, 128, 0}, 3); }), 300);
    // Every lit pixel anywhere is that colour over the black.
    EXPECT_EQ(
        picture.Count(
            {0, 0, kWidth, kHeight},
            [](Rgb p) { return p.r + p.g + p.b > 0 && (std::abs(2 * p.g - p.r) > 6 || p.b > 2); }),
        0);
    const SDL_Rect lit = picture.LitBounds();
    EXPECT_GE(lit.x, area.x);
    EXPECT_GE(lit.y, area.y);
    EXPECT_LE(lit.x + lit.w, area.x + area.w);
    EXPECT_LE(lit.y + lit.h, area.y + area.h);
}

TEST_P(CanvasPainterTest, AlignmentPlacesTheTextInItsRect) {
    struct Case {
        Alignment alignment;
        float horizontal;  // 0 left, 0.5 centre, 1 right
        float vertical;    // 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {
        {Alignment::UpperLeft, 0, 0},          {Alignment::UpperCenter, 0.5f, 0},
        {Alignment::UpperRight, 1, 0},         {Alignment::MiddleLeft, 0, 0.5f},
        {Alignment::MiddleCenter, 0.5f, 0.5f}, {Alignment::MiddleRight, 1, 0.5f},
        {Alignment::LowerLeft, 0, 1},          {Alignment::LowerCenter, 0.5f, 1},
        {Alignment::LowerRight, 1, 1},
    };
    // Off the canvas's centre, so text placed by the canvas and not by its own rect would miss.
    // The rect is much larger than the text, which keeps the nine positions well apart.
    engine::Text& label = AddText({30, -20}, {800, 240}, "Hi there", 48);
    const SDL_Rect area = PixelsOf(label);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label.SetAlignment(c.alignment);
        const SDL_Rect lit = Paint().LitBounds();
        // Stops here if nothing was drawn, since the gaps of an empty area would mean nothing.
        ASSERT_GT(lit.w, 100);
        const int leftGap = lit.x - area.x, rightGap = area.x + area.w - (lit.x + lit.w);
        const int topGap = lit.y - area.y, bottomGap = area.y + area.h - (lit.y + lit.h);
        // Glyphs sit a few pixels inside their line's box: side bearings, ascent, descent.
        if (c.horizontal == 0) {
            EXPECT_TRUE(leftGap >= 0 && leftGap <= 8) << leftGap;
        }
        if (c.horizontal == 1) {
            EXPECT_TRUE(rightGap >= 0 && rightGap <= 8) << rightGap;
        }
        if (c.horizontal == 0.5f) {
            // The difference of the gaps is twice the shift from the centre: 6 allows the text to
            // be 3 pixels off, and the 16 used vertically allows 8.
            EXPECT_LE(std::abs(leftGap - rightGap), 6);
        }
        if (c.vertical == 0) {
            EXPECT_TRUE(topGap >= 0 && topGap <= 24) << topGap;
        }
        if (c.vertical == 1) {
            EXPECT_TRUE(bottomGap >= 0 && bottomGap <= 24) << bottomGap;
        }
        if (c.vertical == 0.5f) {
            EXPECT_LE(std::abs(topGap - bottomGap), 16);
        }
    }
}

TEST_P(CanvasPainterTest, SizeBoldAndOutlineShowAsTheyShould) {
    // The four labels lie in rows that do not overlap, so the lit bounds within one rect measure
    // that label alone.
    engine::Text& regular = AddText({0, 240}, {1000, 120}, "Playtown", 48, Alignment::MiddleLeft);
    engine::Text& large = AddText({0, 90}, {1000, 160}, "Playtown", 96, Alignment::MiddleLeft);
    engine::Text& bold = AddText({0, -70}, {1000, 120}, "Playtown", 48, Alignment::MiddleLeft);
    bold.SetBold(true);
    engine::Text& outlined = AddText({0, -230}, {1000, 120}, "Playtown", 48, Alignment::MiddleLeft);
    outlined.SetOutlineColor({0, 0, 1, 1});
    outlined.SetOutlineWidth(4);
    const Picture picture = Paint();

    const SDL_Rect plain = picture.LitBounds(PixelsOf(regular));
    const SDL_Rect big = picture.LitBounds(PixelsOf(large));
    const SDL_Rect heavy = picture.LitBounds(PixelsOf(bold));
    const SDL_Rect ringed = picture.LitBounds(PixelsOf(outlined));
    ASSERT_GT(plain.w, 100);
    // Twice the font size gives twice the extent, give or take rounding and smoothed edges.
    EXPECT_NEAR(big.w, 2 * plain.w, 8);
    EXPECT_NEAR(big.h, 2 * plain.h, 6);
    EXPECT_GT(heavy.w, plain.w);
    // An outline of 4 adds 4 pixels on each side, 8 to both width and height.
    EXPECT_NEAR(ringed.w, plain.w + 8, 3);
    EXPECT_NEAR(ringed.h, plain.h + 8, 3);
    const SDL_Rect outlineArea = PixelsOf(outlined);
    // Both colours must show in quantity: the ring has to be there, and it must not cover the
    // letters.
    EXPECT_GT(picture.Count(outlineArea, [](Rgb p) { return Near(p, kBlue, 3); }), 200);
    EXPECT_GT(picture.Count(outlineArea, [](Rgb p) { return Near(p, kWhite, 3); }), 200);
}

TEST_P(CanvasPainterTest, NineSlicedCornersKeepTheirSize) {
    Image& panel = AddBox(root(), "Panel", {0, 0}, {200, 120});
    panel.SetSprite("test/sliced");
    panel.SetType(Image::Type::Sliced);
    const Picture picture = Paint();
    const SDL_Rect a = PixelsOf(panel);
    struct Sample {
        int x, y;  // from the panel's top-left
        Rgb color;
    };
    // Unscaled borders put the cuts at 10 and 190 across and at 10 and 110 down. {14, 5} is 4
    // pixels past the first: had the corner stretched with the panel, it would reach to 200 / 3,
    // about 67, and the sample would be red.
    const Sample samples[] = {
        {5, 5, kRed},     {194, 5, kRed},     {5, 114, kRed},    {194, 114, kRed},  // corners
        {14, 5, kGreen},  {5, 14, kGreen},    {186, 5, kGreen},  // just past a corner
        {100, 5, kGreen}, {100, 114, kGreen}, {5, 60, kGreen},   {194, 60, kGreen},  // edges
        {15, 15, kBlue},  {100, 60, kBlue},   {184, 104, kBlue},                     // centre
    };
    for (const Sample& s : samples)
        EXPECT_PRED3(Near, picture.At(a.x + s.x, a.y + s.y), s.color, 3) << s.x << "," << s.y;
    EXPECT_EQ(picture.LitBounds().w, 200);
    EXPECT_EQ(picture.LitBounds().h, 120);
}

TEST_P(CanvasPainterTest, FilledImagesCoverTheirShare) {
    struct Case {
        bool sprite;
        Image::FillMethod method;
        int origin;
        SDL_Rect covered;  // in the 200x100 rect, from its top-left
    };
    // Origin 0 of a vertical fill is the bottom, so half of 100 starts at y 50. The second row
    // repeats the first without a sprite: a plain box fills the same way.
    const Case cases[] = {
        {true, Image::FillMethod::Horizontal, 0, {0, 0, 100, 100}},
        {false, Image::FillMethod::Horizontal, 0, {0, 0, 100, 100}},
        {true, Image::FillMethod::Horizontal, 1, {100, 0, 100, 100}},
        {true, Image::FillMethod::Vertical, 0, {0, 50, 200, 50}},
    };
    Image& bar = AddBox(root(), "Bar", {0, 0}, {200, 100});
    bar.SetType(Image::Type::Filled);
    bar.SetFillAmount(0.5f);
    const SDL_Rect a = PixelsOf(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sprite << " " << static_cast<int>(c.method) << " " << c.origin);
        bar.SetSprite(c.sprite ? "test/solid" : "");
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        const Picture picture = Paint();
        const SDL_Rect lit = picture.LitBounds();
        EXPECT_NEAR(lit.x - a.x, c.covered.x, 1);
        EXPECT_NEAR(lit.y - a.y, c.covered.y, 1);
        EXPECT_NEAR(lit.w, c.covered.w, 1);
        EXPECT_NEAR(lit.h, c.covered.h, 1);
        // All the cases fill half of 200x100, 10000 pixels. The margin of 250 lets one blended row
        // of 200 pixels along the cut pass.
        EXPECT_NEAR(picture.Count(a, [](Rgb p) { return Near(p, kWhite, 8); }), 100 * 100, 250);
    }
}

TEST_P(CanvasPainterTest, CanvasGroupAlphaScalesWhatIsDrawn) {
    struct Case {
        float group;
        float own;
        int red;  // white over black
    };
    // The two alphas multiply: 0.5 * 0.5 * 255 is about 64, and a group at 0 hides graphics that
    // are opaque themselves.
    const Case cases[] = {{1, 1, 255}, {0.5f, 1, 128}, {0.5f, 0.5f, 64}, {0, 1, 0}};
    engine::Node& panel = AddRect(root(), "Panel", {0, 0}, {600, 400}).node();
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    Image& box = AddBox(panel, "Box", {-150, 0}, {200, 200});
    engine::Text& label = AddText({150, 0}, {250, 200}, "Aa", 120);
    // AddText puts the label directly under the root. It has to move below the panel for the
    // group's alpha to reach it.
    label.node().SetParent(&panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " x " << c.own);
        group.SetAlpha(c.group);
        box.SetAlpha(c.own);
        label.SetAlpha(c.own);
        const Picture picture = Paint();
        const SDL_Rect b = PixelsOf(box);
        EXPECT_NEAR(picture.At(b.x + 100, b.y + 100).r, c.red, 2);
        // The box can be probed at its centre, but no fixed point is sure to hit a glyph, so the
        // label is judged by its brightest pixel.
        EXPECT_NEAR(picture.MaxRed(PixelsOf(label)), c.red, 3);
    }
}

TEST_P(CanvasPainterTest, AHigherSortingOrderDrawsOverALowerOne) {
    struct Case {
        int first;   // the red canvas, made first
        int second;  // the green one
        Rgb shown;
    };
    // With equal orders the canvas made later wins, here green. Negative orders compare like any
    // others: -3 is over -4.
    const Case cases[] = {{5, 1, kRed}, {1, 5, kGreen}, {0, 0, kGreen}, {-3, -4, kRed}};
    // Both boxes are centred and equally large, so the middle pixel shows whichever canvas was
    // drawn last.
    auto makeCanvas = [&](const char* name, Color color) {
        engine::Node& node = world.CreateNode(name);
        auto& made = node.AddComponent<engine::Canvas>();
        Image& image = AddBox(node, "Fill", {0, 0}, {300, 300});
        image.SetColor(color);
        return &made;
    };
    engine::Canvas* red = makeCanvas("Red", {1, 0, 0, 1});
    engine::Canvas* green = makeCanvas("Green", {0, 1, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " vs " << c.second);
        red->SetSortingOrder(c.first);
        green->SetSortingOrder(c.second);
        EXPECT_PRED3(Near, Paint().At(kWidth / 2, kHeight / 2), c.shown, 1);
    }
}

TEST_P(CanvasPainterTest, RawImagesShowTheirUvWindowRepeated) {
    auto& raw = AddRect(root(), "Raw", {0, 0}, {150, 150}).node().AddComponent<engine::RawImage>();
    raw.SetTexture("test/sliced");
    raw.SetUvRect({0, 0, 0.5f, 0.5f});  // the bottom-left quarter, 10x as large
    Picture picture = Paint();
    SDL_Rect a = PixelsOf(raw);
    // The window holds 15 of the 30 texels across 150 pixels, so the 10-texel border is 100 pixels
    // wide, measured from the left and from the bottom. x 50 near the bottom is in the red corner,
    // x 140 is past it on the green edge, and the point near the top is past both borders, in the
    // blue centre.
    EXPECT_PRED3(Near, picture.At(a.x + 50, a.y + 140), kRed, 3);
    EXPECT_PRED3(Near, picture.At(a.x + 140, a.y + 140), kGreen, 3);
    EXPECT_PRED3(Near, picture.At(a.x + 140, a.y + 10), kBlue, 3);

    raw.rectTransform().SetSizeDelta({300, 150});
    raw.SetUvRect({0, 0, 2, 1});  // twice across, 5x as large
    picture = Paint();
    a = PixelsOf(raw);
    // Each repeat has 150 pixels for 30 texels, so a border takes 50: 25 is in the near corner, 75
    // in the middle third and 125 in the far corner. The second repeat must match the first.
    for (int tile : {0, 150}) {
        SCOPED_TRACE(tile);
        EXPECT_PRED3(Near, picture.At(a.x + tile + 25, a.y + 25), kRed, 3);
        EXPECT_PRED3(Near, picture.At(a.x + tile + 75, a.y + 25), kGreen, 3);
        EXPECT_PRED3(Near, picture.At(a.x + tile + 75, a.y + 75), kBlue, 3);
        EXPECT_PRED3(Near, picture.At(a.x + tile + 125, a.y + 125), kRed, 3);
    }
}

TEST_P(CanvasPainterTest, GraphicsFollowTheirTransformsAndMasks) {
    Image& stick = AddBox(root(), "Stick", {0, 0}, {200, 40});
    stick.node().transform().SetLocalEulerAngles({0, 0, 90});
    SDL_Rect lit = Paint().LitBounds();
    // A quarter turn about the centre swaps the sides of the 200x40 box.
    EXPECT_NEAR(lit.w, 40, 1);
    EXPECT_NEAR(lit.h, 200, 1);
    EXPECT_NEAR(lit.x + lit.w / 2, kWidth / 2, 1);

    stick.node().transform().SetLocalEulerAngles({});
    engine::Node& viewport = AddRect(root(), "Viewport", {100, 50}, {120, 80}).node();
    viewport.AddComponent<engine::RectMask>();
    stick.node().SetParent(&viewport, false);
    // Larger than the 120x80 viewport on both axes, so the lit bounds are those of the mask and
    // not of the image.
    stick.rectTransform().SetSizeDelta({600, 600});
    lit = Paint().LitBounds();
    // The viewport's centre is 100 to the right and 50 up, which is minus 50 in pixels. Half its
    // size, 60 and 40, leads from there to the top-left corner.
    EXPECT_EQ(lit.x, kWidth / 2 + 100 - 60);
    EXPECT_EQ(lit.y, kHeight / 2 - 50 - 40);
    EXPECT_EQ(lit.w, 120);
    EXPECT_EQ(lit.h, 80);
}

TEST_P(CanvasPainterTest, PaintingKeepsTheCallersClipAndTarget) {
    engine::Node& viewport = AddRect(root(), "Viewport", {0, 0}, {100, 100}).node();
    viewport.AddComponent<engine::RectMask>();
    AddBox(viewport, "Inside", {0, 0}, {100, 100});
    AddBox(root(), "Right", {400, 0}, {100, 100});
    const SDL_Rect callerClip{0, 0, kWidth / 2 + 20, kHeight};  // hides most of the right half
    // The target goes first, then the clip: PaintOnly finds the target in place and leaves the
    // clip standing.
    SDL_SetRenderTarget(renderer(), target());
    SDL_RenderSetClipRect(renderer(), &callerClip);
    // Not Paint, which would reset the target before it can be checked below.
    PaintOnly();

    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer(), &clip);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer()));
    EXPECT_EQ(clip.x, callerClip.x);
    EXPECT_EQ(clip.w, callerClip.w);
    EXPECT_EQ(clip.h, callerClip.h);
    EXPECT_EQ(SDL_GetRenderTarget(renderer()), target());
    // The masked box is clipped by both, the other one by the caller's clip alone.
    const Picture picture = ReadBack();
    // The masked box reaches 50 pixels to each side of the centre and the caller's clip ends 20 to
    // the right of it: 50 + 20 = 70.
    EXPECT_EQ(picture.LitBounds({kWidth / 2 - 60, 0, 120, kHeight}).w, 70);
    // The other box starts 350 pixels right of the centre, wholly beyond the clip.
    EXPECT_EQ(picture.LitBounds({kWidth / 2 + 200, 0, kWidth / 2 - 200, kHeight}).w, 0);
}

TEST_P(CanvasPainterTest, LinesAreRasterisedOnceAndFreedWhenNoLongerShown) {
    engine::Text& label = AddText({0, 0}, {400, 200}, "one\ntwo", 40);
    // Three frames of two lines: a count of 2 below means the textures were reused, where
    // rasterising in each frame would give 6.
    for (int i = 0; i < 3; ++i)
        PaintOnly();
    ASSERT_TRUE(painter->textTextures());
    EXPECT_EQ(painter->textTextures()->rasterCount(), 2);
    EXPECT_EQ(painter->textTextures()->size(), 2u);

    label.SetText("three");
    // One frame more than kCacheKeepFrames, so the two old lines go unused long enough to be
    // dropped. The new line brings the total count to 3, and it is the only one still held.
    for (int64_t i = 0; i <= engine::kCacheKeepFrames; ++i)
        PaintOnly();
    EXPECT_EQ(painter->textTextures()->rasterCount(), 3);
    EXPECT_EQ(painter->textTextures()->size(), 1u);
}

TEST_P(CanvasPainterTest, AMissingFontIsLoggedOnceAndItsTextSkipped) {
    testing_support::LogCapture log;
    // Replaces the painter from SetUp after the log capture has begun, so errors are caught
    // whether they come from making it or from painting.
    painter = std::make_unique<engine::SdlCanvasPainter>(engine::FontFiles{
        "/nonexistent/A.ttf", "/nonexistent/B.ttf", "/nonexistent/C.ttf", "/nonexistent/D.ttf"});
    engine::Text& label = AddText({0, 100}, {400, 100}, "Hello", 40);
    Image& box = AddBox(root(), "Box", {0, -100}, {100, 100});
    // A second frame would add more errors if the failure were logged each time the text is
    // painted.
    for (int i = 0; i < 2; ++i) {
        const Picture picture = Paint();
        EXPECT_EQ(picture.LitBounds(PixelsOf(label)).w, 0);
        // The box is still painted in full: a font that cannot be opened costs the text, not the
        // frame.
        EXPECT_EQ(picture.LitBounds(PixelsOf(box)).w, 100);
    }
    const std::vector<std::string> errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);  // the regular face and its fallback, once each
    EXPECT_NE(errors[0].find("/nonexistent/A.ttf"), std::string::npos);
    EXPECT_NE(errors[1].find("/nonexistent/C.ttf"), std::string::npos);
}

// Names the runs after their renderer, where GoogleTest would otherwise number them. Such names
// may hold only letters, digits and underscores, and a new parameter has to keep to that.
std::string RendererName(const testing::TestParamInfo<std::string>& param) {
    return param.param;
}

INSTANTIATE_TEST_SUITE_P(Renderers, CanvasPainterTest, testing::Values("opengl", "software"),
                         RendererName);

// The painter as the game runs it: registered, over the world, in a window of any size.
class CanvasOverWorldTest : public backend_test::SdlTest {};

TEST_F(CanvasOverWorldTest, CanvasesDrawOverTheWorldScaledToTheWindow) {
    // A red sprite across the middle of the view (360 px), high in the world's sorting orders.
    auto& sprite = Make<engine::SpriteRenderer>("Sprite");
    sprite.SetSprite("fixture/red");
    sprite.transform().SetLocalScale({5, 5, 1});
    // High on purpose: canvases must cover the world whatever its sorting orders are.
    sprite.SetSortingOrder(1000);
    // A green box and a white label over its middle.
    engine::Node& canvasNode = world.CreateNode("Canvas");
    canvasNode.AddComponent<engine::Canvas>();
    auto& boxRect = Make<engine::RectTransform>("Box", {}, &canvasNode);
    boxRect.SetSizeDelta({100, 100});
    boxRect.node().AddComponent<Image>().SetColor({0, 1, 0, 1});
    auto& labelRect = Make<engine::RectTransform>("Label", {}, &canvasNode);
    labelRect.SetSizeDelta({300, 60});
    labelRect.SetAnchoredPosition({0, -120});
    auto& label = labelRect.node().AddComponent<engine::Text>();
    label.SetText("Hello");
    label.SetFontSize(40);

    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Opens a new window for each size while the world stays as it is, so the layout has to
        // adapt to the window.
        backend = engine::SdlBackend::Open(
            {.width = kWidth * scale, .height = kHeight * scale, .hidden = true});
        ASSERT_NE(backend, nullptr);
        const auto picture = Shoot();
        ASSERT_EQ(picture->width(), kWidth * scale);
        // Takes points in reference pixels and scales them, so the same numbers serve both
        // windows.
        auto at = [&](int x, int y) { return picture->At(x * scale, y * scale); };
        EXPECT_EQ(at(640, 360), kGreen);
        // The box reaches 50 from the centre: 48 is just inside it and 52 just outside, where the
        // sprite shows. At double size a box left unscaled would end at 25 and miss the first
        // point.
        EXPECT_EQ(at(640 - 48, 360 - 48), kGreen);
        EXPECT_EQ(at(640 - 52, 360), kRed);
        EXPECT_EQ(at(640, 360 - 80), kRed);
        int white = 0;
        // The label hangs 120 below the centre, at y 360 + 120 = 480, and reaches 30 up and down
        // and 150 to each side. The loops visit real window pixels, not reference ones, so the
        // count can grow with the window.
        for (int y = (480 - 30) * scale; y < (480 + 30) * scale; ++y)
            for (int x = (640 - 150) * scale; x < (640 + 150) * scale; ++x)
                white += Near(picture->At(x, y), kWhite, 3) ? 1 : 0;
        // Glyphs rasterised for the window: their area grows with its square.
        EXPECT_GT(white, 250 * scale * scale);
    }
}

}  // namespace
