#pragma once
// The syntax of SVG attribute values the art uses: numbers, lists, path data, transforms.

#include <optional>
#include <string_view>
#include <vector>

namespace content_check {

// A plain number, optionally followed by "px" ("12", "-0.5", "3px").
[[nodiscard]] std::optional<double> Number(std::string_view text);
// A number, or a number followed by '%'.
[[nodiscard]] std::optional<double> NumberOrPercent(std::string_view text);
// Numbers separated by white space or commas; nothing when any of them is not one.
[[nodiscard]] std::optional<std::vector<double>> NumberList(std::string_view text);
// Only path commands and numbers.
[[nodiscard]] bool IsPathData(std::string_view text);
// A list of matrix(), translate(), scale(), rotate(), skewX(), skewY() with their numbers.
[[nodiscard]] bool IsTransform(std::string_view text);

}  // namespace content_check
