/*
 * Runs CheckArtFolder over small trees written to disk and checks what it reports. A test fills
 * _root through Write, runs the check and usually compares the text from Described with an exact
 * list, so the order of findings counts as well as their wording. Two tests also pass an output
 * folder and look there for the drawn PNG.
 */
#include "tools/content_check/art_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include "tests/tools/content_check/finding_printer.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;

// Later tests rely on its shape: 40 wide for the border sum, all on one line for the line number,
// and ending in the six characters of the closing tag, which two tests cut off to add elements.
constexpr std::string_view kGoodArt =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect x=\"3\" y=\"3\" width=\"34\" height=\"14\" rx=\"6\" fill=\"#ff6f61\" "
    "stroke=\"#4a2d57\" stroke-width=\"4\"/></svg>";

// A fresh folder per test, removed with everything in it.
class ArtFolder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X characters in place, so the pattern must be a writable string.
        std::string pattern = (fs::temp_directory_path() / "playtown-art-XXXXXX").string();
        // A fatal failure in SetUp skips the test body, so nothing is written under an empty
        // _root.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
    }
    void TearDown() override { fs::remove_all(_root); }

    void Write(const fs::path& relative, std::string_view text) const {
        fs::create_directories((_root / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the check reads it.
        std::ofstream(_root / relative, std::ios::binary) << text;
    }

    [[nodiscard]] std::vector<std::string> Described(const ArtFolderReport& report) const {
        std::vector<std::string> lines;
        for (const FileFinding& finding : report.findings) {
            // The root's name differs on each run; relative paths keep the expected text fixed.
            lines.push_back(Describe({fs::relative(finding.file, _root), finding.finding}));
        }
        return lines;
    }

    fs::path _root;
};

TEST_F(ArtFolder, GoodArtWithSettingsPasses) {
    Write("README.md", "# Art\n");
    Write("demo/pad.svg", kGoodArt);
    Write("demo/pad.json", R"({"pivot": [0.5, 0]})");
    const ArtFolderReport report = CheckArtFolder(_root, Palette{}, {});
    // README.md is accepted but not counted: the two are pad.svg and pad.json.
    EXPECT_EQ(report.filesChecked, 2);
    EXPECT_EQ(Described(report), std::vector<std::string>{});
}

TEST_F(ArtFolder, NamesStrayFilesAndOrphanSettingsAreReported) {
    Write("Demo/ball.svg", kGoodArt);
    Write("ui/Back-Arrow.svg", kGoodArt);
    Write("ui/button.png", "not art");
    Write("ui/gone.json", "{}");
    Write("ui/panel.svg", kGoodArt);
    // Left 20 plus right 20 equals the art's width of 40, so a middle of exactly zero is already
    // reported.
    Write("ui/panel.json", R"({"border": [20, 0, 20, 0]})");
    const ArtFolderReport report = CheckArtFolder(_root, Palette{}, {});
    EXPECT_EQ(Described(report),
              (std::vector<std::string>{
                  "Demo: folder names are lowercase letters, digits and underscores",
                  "ui/Back-Arrow.svg: file names are lowercase letters, digits and "
                  "underscores, then .svg",
                  "ui/button.png: only .svg art, .json sprite settings and README.md belong in "
                  "the art folder",
                  "ui/gone.json: settings for art that does not exist: gone.svg",
                  "ui/panel.json: border left + right (40) leaves nothing to stretch in the "
                  "width (40)",
              }));
}

TEST_F(ArtFolder, SvgProblemsCarryFileAndLine) {
    Write("a.svg",
          std::string(kGoodArt.substr(0, kGoodArt.size() - 6)) + "\n<text>Hi</text></svg>");
    const ArtFolderReport report = CheckArtFolder(_root, Palette{}, {});
    EXPECT_EQ(Described(report),
              std::vector<std::string>{"a.svg:2: <text> is ignored by SDL2_image: draw letters as "
                                       "paths"});
}

TEST_F(ArtFolder, ArtThatDrawsNothingIsReported) {
    Write("empty.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
          "viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"none\"/></svg>");
    const ArtFolderReport report = CheckArtFolder(_root, Palette{}, {});
    EXPECT_EQ(Described(report),
              std::vector<std::string>{"empty.svg: SDL2_image draws nothing: every pixel is "
                                       "transparent"});
}

TEST_F(ArtFolder, ArtOutsideTheSubsetIsNotDrawn) {
    Write("art/a.svg", std::string(kGoodArt.substr(0, kGoodArt.size() - 6)) + "<use/></svg>");
    // The output folder sits beside the art, not inside it, so PNGs never mix with the files
    // checked.
    const ArtFolderReport report = CheckArtFolder(_root / "art", Palette{}, _root / "png");
    EXPECT_EQ(report.findings.size(), 1u);
    EXPECT_FALSE(fs::exists(_root / "png/a.png"));
}

TEST_F(ArtFolder, RendersEachSvgAsThePngTheGameSees) {
    Write("art/ui/pad.svg", kGoodArt);
    const ArtFolderReport report = CheckArtFolder(_root / "art", Palette{}, _root / "png");
    EXPECT_TRUE(report.findings.empty());
    // The path below the art folder is kept and only the extension changes: ui/pad.svg becomes
    // ui/pad.png.
    SDL_Surface* png = IMG_Load((_root / "png/ui/pad.png").string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 40);
    EXPECT_EQ(png->h, 20);
    SDL_FreeSurface(png);
}

TEST_F(ArtFolder, AMissingFolderIsReported) {
    const ArtFolderReport report = CheckArtFolder(_root / "nowhere", Palette{}, {});
    EXPECT_EQ(Described(report), std::vector<std::string>{"nowhere: no such folder"});
}

}  // namespace
}  // namespace content_check
