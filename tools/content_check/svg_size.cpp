/*
 * Reads width and height as positive integers with an optional "px" ending, and gives a size only
 * when both are valid.
 */
#include "tools/content_check/svg_size.h"

#include <charconv>

namespace content_check {

std::optional<int> WholePixels(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12.5" stops at the dot and gives nothing, as do "0", "-4",
    // an empty text and a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<PixelSize> DeclaredSize(const XmlElement& root) {
    const XmlAttribute* width = root.Find("width");
    const XmlAttribute* height = root.Find("height");
    if (!width || !height) return std::nullopt;
    const auto w = WholePixels(width->value);
    const auto h = WholePixels(height->value);
    if (!w || !h) return std::nullopt;
    return PixelSize{*w, *h};
}

}  // namespace content_check
