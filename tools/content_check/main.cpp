// playtown-content-check: checks art folders against the art guide; exits 1 when anything is
// wrong, printing "file:line: message" for each problem.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_check/art_folder.h"
#include "tools/content_check/palette.h"

namespace {

constexpr const char* kUsage =
    "usage: playtown-content-check [--palette GUIDE.md] [--render PNG_DIR] DIR...\n"
    "  --palette  the art guide whose \"## Palette\" table lists the allowed colours\n"
    "             (without it any hex colour passes)\n"
    "  --render   also write every SVG that passes as a PNG, as SDL2_image draws it\n";

struct Options {
    std::filesystem::path palette;
    std::filesystem::path renderTo;
    std::vector<std::filesystem::path> folders;
};

// Returns false when the usage text should be shown; the options may be partly filled by then.
// Flags and folders can come in any order, and a repeated flag keeps its last value.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool takesValue = argument == "--palette" || argument == "--render";
        // Must come before the reads of argv[++i] below, which would otherwise step past the last
        // argument.
        if (takesValue && i + 1 == argc) return false;
        if (argument == "--palette") {
            options.palette = argv[++i];
        } else if (argument == "--render") {
            options.renderTo = argv[++i];
        } else if (argument.starts_with("-")) {
            // Any other argument with a leading dash is refused, so a folder named "-art" has to
            // be given as "./-art".
            return false;
        } else {
            options.folders.emplace_back(argument);
        }
    }
    return !options.folders.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        // Status 2 means the check never ran, as distinct from 1 for problems found in the art.
        return 2;
    }
    content_check::Palette palette;
    if (!options.palette.empty()) {
        std::ifstream guide(options.palette);
        std::ostringstream text;
        text << guide.rdbuf();
        palette = content_check::Palette::FromGuide(text.str());
        // An empty palette accepts every hex colour, so a guide that yields none has to stop the
        // run; otherwise the colour check would silently pass everything.
        if (!guide || palette.empty()) {
            std::fprintf(stderr, "%s: no \"## Palette\" table of hex colours\n",
                         options.palette.string().c_str());
            return 2;
        }
    }
    int files = 0;
    size_t problems = 0;
    for (const auto& folder : options.folders) {
        // Every folder is checked even after one has problems, and the totals cover them all.
        const auto report = content_check::CheckArtFolder(folder, palette, options.renderTo);
        files += report.filesChecked;
        problems += report.findings.size();
        for (const auto& finding : report.findings) {
            std::printf("%s\n", content_check::Describe(finding).c_str());
        }
    }
    std::printf("content check: %d files, %zu problems\n", files, problems);
    return problems == 0 ? 0 : 1;
}
