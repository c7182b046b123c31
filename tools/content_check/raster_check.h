#pragma once
// Draws art through SDL2_image, exactly as the game loads it: it must load and show something.

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/content_check/finding.h"

namespace content_check {

// Problems seen in the drawn picture. With a non-empty `png`, also writes the picture there
// (its folder is created), so the artist sees what the game sees.
[[nodiscard]] std::vector<Finding> CheckRaster(std::string_view svg,
                                               const std::filesystem::path& png);

}  // namespace content_check
