#pragma once
// Colour values: whether a fill, stroke or stop-color draws as written in SDL2_image, and in a
// colour of the guide's palette.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/content_check/palette.h"

namespace content_check {

// The ids of gradients defined so far, in document order.
using GradientIds = std::set<std::string, std::less<>>;

// What is wrong with `value` as the paint attribute `attribute` ("fill", "stroke" or
// "stop-color"), or nothing. A url() must name a gradient defined above it: SDL2_image resolves
// references as it reads.
[[nodiscard]] std::optional<std::string> PaintProblem(std::string_view attribute,
                                                      std::string_view value,
                                                      const Palette& palette,
                                                      const GradientIds& gradientsAbove);

}  // namespace content_check
