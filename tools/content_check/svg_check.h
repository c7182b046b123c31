#pragma once
// Checks one SVG file against the art guide: well-formed, in the subset SDL2_image draws the way
// a browser does, sized in whole pixels, coloured from the palette.

#include <string_view>
#include <vector>

#include "tools/content_check/finding.h"
#include "tools/content_check/palette.h"

namespace content_check {

// Every problem, in document order; empty when the art is good. Stops after the first XML error.
[[nodiscard]] std::vector<Finding> CheckSvg(std::string_view text, const Palette& palette);

}  // namespace content_check
