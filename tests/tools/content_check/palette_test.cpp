/*
 * Checks how a palette is read from a Markdown guide and then asked about colours: membership,
 * nearest entry and the normal form of a hex value.
 */
#include "tools/content_check/palette.h"

#include <gtest/gtest.h>

namespace content_check {
namespace {

// Holds rows that must be left out: a table before the Palette heading, one under the next
// heading, and a palette row without a hex value.
constexpr std::string_view kGuide = R"(# Art

| other table | `#000000` |
| --- | --- |

## Palette

| name | hex | used for |
| --- | --- | --- |
| plum | `#4a2d57` | outlines |
| white | #FFF | highlights |
| not a colour | coral | - |

## Sizes

| big | `#123456` |
)";

TEST(Palette, ReadsTheRowsOfThePaletteTableOnly) {
    const Palette palette = Palette::FromGuide(kGuide);
    EXPECT_EQ(palette.size(), 2u);
    EXPECT_TRUE(palette.Contains("#4A2D57"));
    // The guide spells white as #FFF; short and long forms match because each digit is doubled.
    EXPECT_TRUE(palette.Contains("#ffffff"));
    EXPECT_TRUE(palette.Contains("#fff"));
    EXPECT_FALSE(palette.Contains("#000000"));
    EXPECT_FALSE(palette.Contains("#123456"));
    EXPECT_FALSE(palette.Contains("white"));
}

TEST(Palette, AGuideWithoutAPaletteGivesAnEmptyOneThatPassesAnyHex) {
    const Palette palette = Palette::FromGuide("# Art\n\nNo colours here.\n");
    EXPECT_TRUE(palette.empty());
    EXPECT_TRUE(palette.Contains("#123456"));
    EXPECT_FALSE(palette.Contains("red"));
}

TEST(Palette, NamesTheNearestColour) {
    const Palette palette = Palette::FromGuide(kGuide);
    EXPECT_EQ(palette.Nearest("#000000"), "plum #4a2d57");
    // #eeeeee is 17 away from white in each channel, far closer than plum.
    EXPECT_EQ(palette.Nearest("#eeeeee"), "white #ffffff");
    EXPECT_EQ(palette.Nearest("blue"), "");
}

TEST(Palette, NormalizesHexColours) {
    EXPECT_EQ(NormalizeHex("#AbC"), "#aabbcc");
    EXPECT_EQ(NormalizeHex("#A0B1C2"), "#a0b1c2");
    // Four digits, a non-hex digit or a missing # gives no value.
    EXPECT_EQ(NormalizeHex("#abcd"), std::nullopt);
    EXPECT_EQ(NormalizeHex("#ggg"), std::nullopt);
    EXPECT_EQ(NormalizeHex("abc"), std::nullopt);
}

}  // namespace
}  // namespace content_check
