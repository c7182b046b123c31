/*
 * Checks CheckSpriteSettings by comparing the whole list of findings for a small JSON text, so an
 * extra, missing or reordered finding fails as well as a wrong message. A table feeds one
 * parameterized test with a fixed art size, while two plain tests cover JSON that doesn't parse
 * and art whose size is unknown.
 */
#include "tools/content_check/sprite_settings.h"

#include <gtest/gtest.h>
#include "tests/tools/content_check/finding_printer.h"

namespace content_check {
namespace {

constexpr PixelSize kPanel{192, 192};

struct SettingsCase {
    const char* json;
    std::vector<Finding> expected;
};

void PrintTo(const SettingsCase& settings, std::ostream* out) {
    *out << settings.json;
}

class SpriteSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(SpriteSettings, AreCheckedAgainstTheArt) {
    EXPECT_EQ(CheckSpriteSettings(GetParam().json, kPanel), GetParam().expected) << GetParam().json;
}

// The last case sits exactly on the limit: left 96 + right 96 and bottom 100 + top 92 both make
// 192, the full panel, so equality already counts as too much. Both axes are reported, width
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSettings,
    testing::Values(
        SettingsCase{R"({"pivot": [0.5, 0]})", {}},
        SettingsCase{R"({"pivot": [0, 1], "pixelsPerUnit": 100, "border": [48, 48, 48, 48]})", {}},
        SettingsCase{"{}", {}},
        SettingsCase{"[1, 2]", {{0, "sprite settings must be a JSON object"}}},
        SettingsCase{R"({"anchor": [0.5, 0]})",
                     {{0, "unknown setting \"anchor\" (pivot, pixelsPerUnit, border)"}}},
        SettingsCase{R"({"pivot": [0.5, -0.1]})",
                     {{0, "pivot must be two numbers from 0 to 1: [x, y], (0, 0) bottom-left"}}},
        SettingsCase{R"({"pivot": [0.5]})",
                     {{0, "pivot must be two numbers from 0 to 1: [x, y], (0, 0) bottom-left"}}},
        SettingsCase{R"({"pixelsPerUnit": 0})", {{0, "pixelsPerUnit must be a number above 0"}}},
        SettingsCase{R"({"pixelsPerUnit": "100"})",
                     {{0, "pixelsPerUnit must be a number above 0"}}},
        SettingsCase{R"({"border": [1, 2, 3]})",
                     {{0, "border must be four numbers of 0 or more: left, bottom, right, top"}}},
        SettingsCase{R"({"border": [1, -2, 3, 4]})",
                     {{0, "border must be four numbers of 0 or more: left, bottom, right, top"}}},
        SettingsCase{R"({"border": [96, 100, 96, 92]})",
                     {{0,
                       "border left + right (192) leaves nothing to stretch in the width "
                       "(192)"},
                      {0,
                       "border bottom + top (192) leaves nothing to stretch in the height "
                       "(192)"}}}));

TEST(SpriteSettings, BrokenJsonIsReportedAtItsLine) {
    const auto findings = CheckSpriteSettings("{\n\"pivot\": [0.5, 0],\n}", kPanel);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_TRUE(findings[0].message.starts_with("not JSON: ")) << findings[0].message;
}

// The sum of 1000 would fail against kPanel; without a size only the form of the border is
// checked.
TEST(SpriteSettings, BordersAreNotMeasuredWhenTheArtSizeIsUnknown) {
    EXPECT_TRUE(CheckSpriteSettings(R"({"border": [500, 0, 500, 0]})", std::nullopt).empty());
}

}  // namespace
}  // namespace content_check
