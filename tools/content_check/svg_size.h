#pragma once
// The pixel size an SVG's root declares with width and height: whole pixels, unitless or "px".

#include <optional>
#include <string_view>

#include "tools/content_check/xml_document.h"

namespace content_check {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// A whole number of pixels above 0 ("128" or "128px"), else nothing.
[[nodiscard]] std::optional<int> WholePixels(std::string_view text);

// Both width and height of the root when both are whole pixels.
[[nodiscard]] std::optional<PixelSize> DeclaredSize(const XmlElement& root);

}  // namespace content_check
