/*
 * Checks how text is broken into lines and where each line is placed in a box. A fixed-width
 * measuring function replaces real fonts, so expected positions follow from character counts
 * alone. Positions are the top left corner of a line, with y growing downwards, and text too big
 * for its box gets negative coordinates instead of being cut.
 */
#include "engine/backend/text_layout.h"

#include <gtest/gtest.h>

namespace {

using Alignment = engine::Text::Alignment;
using engine::TextLine;
using engine::Vec2;

// Ten units a character.
float Measure(std::string_view line) {
    return 10.0f * static_cast<float>(line.size());
}

// The line height is fixed at 20, so a block is 20 times its line count tall.
std::vector<TextLine> LayOut(std::string_view text, Vec2 box,
                             Alignment alignment = Alignment::UpperLeft) {
    return engine::LayOutText(text, box, 20, alignment, Measure);
}

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& line : lines)
        out.push_back(line.text);
    return out;
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockAndEachLineInTheBox) {
    struct Case {
        Alignment alignment;
        Vec2 first;   // "abcd", 40 wide
        Vec2 second;  // "ab", 20 wide
    };
    // A 200x100 box, two lines of 20.
    const Case cases[] = {
        {Alignment::UpperLeft, {0, 0}, {0, 20}},
        {Alignment::UpperCenter, {80, 0}, {90, 20}},
        {Alignment::UpperRight, {160, 0}, {180, 20}},
        {Alignment::MiddleLeft, {0, 30}, {0, 50}},
        {Alignment::MiddleCenter, {80, 30}, {90, 50}},
        {Alignment::MiddleRight, {160, 30}, {180, 50}},
        {Alignment::LowerLeft, {0, 60}, {0, 80}},
        {Alignment::LowerCenter, {80, 60}, {90, 80}},
        {Alignment::LowerRight, {160, 60}, {180, 80}},
    };
    // For MiddleCenter the block is 40 tall, so it starts at (100 - 40) / 2 = 30. Each line is
    // centred by its own width: (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const std::vector<TextLine> lines = LayOut("abcd\nab", {200, 100}, c.alignment);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].position, c.first);
        EXPECT_EQ(lines[1].position, c.second);
        EXPECT_EQ(lines[0].width, 40);
        EXPECT_EQ(lines[1].width, 20);
    }
}

TEST(TextLayoutTest, LongLinesBreakAtTheSpaceBeforeTheWordThatDoesNotFit) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At width 75, "aaa bbb" takes 70 and fits, while adding " ccc" would take 110. At width 30,
    // "aaa" fills the box exactly and still fits. The space at a break belongs to neither line,
    // and an empty line keeps its entry.
    const Case cases[] = {
        {"aaa bbb ccc", 200, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 30, {"aaa", "bbb", "ccc"}},
        {"aaa\nbbb ccc", 200, {"aaa", "bbb ccc"}},
        {"a\n\nb", 200, {"a", "", "b"}},
        {"  two", 200, {"  two"}},       // leading spaces stay
        {"enormous", 30, {"enormous"}},  // one word wider than the box keeps its line
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Texts(LayOut(c.text, {c.width, 100})), c.lines);
    }
}

TEST(TextLayoutTest, TooMuchTextOverflowsAroundTheAlignment) {
    const std::vector<TextLine> wide = LayOut("enormous", {40, 100}, Alignment::MiddleCenter);
    ASSERT_EQ(wide.size(), 1u);
    // The word is 80 wide in a box of 40, so (40 - 80) / 2 = -20 and it sticks out equally on both
    // sides.
    EXPECT_EQ(wide[0].position, (Vec2{-20, 40}));

    const std::vector<TextLine> tall = LayOut("a\nb\nc", {40, 20}, Alignment::LowerLeft);
    ASSERT_EQ(tall.size(), 3u);
    // Three lines take 60 in a box 20 high, so the block starts at 20 - 60 = -40 and its last line
    // still ends on the bottom edge.
    EXPECT_EQ(tall[0].position, (Vec2{0, -40}));
    EXPECT_EQ(tall[2].position, (Vec2{0, 0}));
}

}  // namespace
