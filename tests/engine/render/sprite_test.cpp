// Sprite assets: their size from the SVG, settings from the file beside it, and what a missing
// or unreadable one answers.
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogLevel;
using engine::Sprite;
using engine::Sprites;
using engine::Vec2;

// Checks what Sprites::Find answers for art in the fixture folder. The base fixture points the
// content root there, and a log capture lives beside it, so a test can check both the sprite
// returned and what was reported. Results are remembered by name until the content root changes,
// which is why several tests look up the same name twice and count the errors.
class SpriteTest : public render_test::RenderTest {
protected:
    testing_support::LogCapture log;
};

TEST_F(SpriteTest, SizeComesFromWidthAndHeightElseTheViewBox) {
    const Sprite& red = Sprites::Find("fixture/red");
    EXPECT_TRUE(red.found);
    EXPECT_EQ(red.size, (Vec2{100, 100}));
    // 100 pixels make 1 unit here, so the default density is 100 pixels per unit.
    EXPECT_EQ(red.worldSize(), (Vec2{1, 1}));
    EXPECT_EQ(red.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(red.file(), "art/fixture/red.svg");

    const Sprite& boxed = Sprites::Find("fixture/view_box_only");
    EXPECT_TRUE(boxed.found);
    // This file gives no width and height of its own, so the view box's 40 x 20 is used, without
    // any complaint in the log.
    EXPECT_EQ(boxed.size, (Vec2{40, 20}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteTest, SettingsFileGivesPivotDensityAndBorder) {
    const Sprite& s = Sprites::Find("fixture/standing");
    EXPECT_EQ(s.pivot, (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 50);
    // 100 pixels at 50 per unit make 2 units.
    EXPECT_EQ(s.worldSize(), (Vec2{2, 2}));
    EXPECT_EQ(s.border, (engine::SpriteBorder{1, 2, 3, 4}));
}

TEST_F(SpriteTest, BrokenSettingsAreLoggedOnceAndTheDefaultsKept) {
    // Bad settings don't lose the art: the sprite is still found at its SVG size with a centred
    // pivot, and the error names the JSON file.
    const Sprite& s = Sprites::Find("fixture/bad_settings");
    (void)Sprites::Find("fixture/bad_settings");
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.size, (Vec2{100, 100}));
    EXPECT_EQ(s.pivot, (Vec2{0.5f, 0.5f}));
    ASSERT_EQ(log.At(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Error)[0].find("art/fixture/bad_settings.json"), std::string::npos);
}

TEST_F(SpriteTest, MissingOrUnreadableArtIsNotFoundWithOneLineNamingTheFile) {
    struct Case {
        const char* name;
        const char* logged;
    };
    // The first two cases report the file path. A name that climbs out of the folder is reported
    // as it was given.
    for (const Case& c :
         {Case{"fixture/nothing_here", "art/fixture/nothing_here.svg"},
          Case{"fixture/not_svg", "art/fixture/not_svg.svg"}, Case{"../escape", "../escape"}}) {
        // A new capture for each case starts the count at zero, so the two lookups must add
        // exactly one error.
        testing_support::LogCapture lines;
        const Sprite& s = Sprites::Find(c.name);
        (void)Sprites::Find(c.name);
        EXPECT_FALSE(s.found) << c.name;
        // A missing sprite still has a usable size, the fixed placeholder.
        EXPECT_EQ(s.size, Sprite::kMissingSize) << c.name;
        ASSERT_EQ(lines.At(LogLevel::Error).size(), 1u) << c.name;
        EXPECT_NE(lines.At(LogLevel::Error)[0].find(c.logged), std::string::npos) << c.name;
    }
}

TEST_F(SpriteTest, TheEmptyNameIsNoSpriteAndNoError) {
    EXPECT_FALSE(Sprites::Find("").found);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteTest, ChangingTheContentRootReadsArtAgain) {
    // This first lookup must succeed, or the test wouldn't show that a remembered sprite is
    // dropped when the root moves.
    EXPECT_TRUE(Sprites::Find("fixture/red").found);
    engine::Content::SetRoot(render_test::FixtureContent() / "art");
    testing_support::LogCapture lines;
    EXPECT_FALSE(Sprites::Find("fixture/red").found);
    EXPECT_EQ(lines.At(LogLevel::Error).size(), 1u);
}

}  // namespace
