#pragma once
// Checks a folder of art: every SVG, every sprite settings file, and the names of everything.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content_check/finding.h"
#include "tools/content_check/palette.h"

namespace content_check {

struct FileFinding {
    std::filesystem::path file;
    // Line 0 is about the file as a whole (its name, its place).
    Finding finding;
};

struct ArtFolderReport {
    int filesChecked = 0;
    std::vector<FileFinding> findings;  // by file, then as found
};

// Checks every file under `folder`. Each SVG that passes its checks is then drawn through
// SDL2_image; with a non-empty `renderTo` the picture is written there as a PNG at the same
// relative path.
[[nodiscard]] ArtFolderReport CheckArtFolder(const std::filesystem::path& folder,
                                             const Palette& palette,
                                             const std::filesystem::path& renderTo);

// "file:line: message", or "file: message" for line 0.
[[nodiscard]] std::string Describe(const FileFinding& finding);

}  // namespace content_check
