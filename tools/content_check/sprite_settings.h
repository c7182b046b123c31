#pragma once
// The optional settings file beside a sprite's SVG (content/art/demo/pad.json), as the engine's
// sprite loader reads it: {"pivot": [x, y], "pixelsPerUnit": n, "border": [l, b, r, t]}.

#include <optional>
#include <string_view>
#include <vector>

#include "tools/content_check/finding.h"
#include "tools/content_check/svg_size.h"

namespace content_check {

// Problems with the settings text; borders are checked against the art's size when known.
[[nodiscard]] std::vector<Finding> CheckSpriteSettings(std::string_view json,
                                                       std::optional<PixelSize> artSize);

}  // namespace content_check
