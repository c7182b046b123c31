/*
 * Judges one paint value and returns the first problem as text for the artist, or nothing.
 * PaintProblem deals with keywords, references, colour functions and names first, so only values
 * starting with # reach the palette. References go to UrlProblem, which looks in the gradient ids
 * it is given; the caller has to pass just those defined before the element.
 */
#include "tools/content_check/paint.h"

#include <algorithm>
#include <cctype>

namespace content_check {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Expects a trimmed value that starts with "url(", as PaintProblem ensures.
std::optional<std::string> UrlProblem(std::string_view value, const GradientIds& gradientsAbove) {
    if (!value.ends_with(')')) return "url( never closes";
    // Drops the four characters of "url(" and the closing bracket: "url(#sky)" has nine characters
    // and leaves the four of "#sky".
    const std::string_view target = Trim(value.substr(4, value.size() - 5));
    if (!target.starts_with('#')) {
        return "url(" + std::string(target) +
               ") is an external reference: art is one self-contained file";
    }
    if (!gradientsAbove.contains(target.substr(1))) {
        return "url(" + std::string(target) +
               ") names no gradient defined above it: SDL2_image draws nothing";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PaintProblem(std::string_view attribute, std::string_view value,
                                        const Palette& palette, const GradientIds& gradientsAbove) {
    value = Trim(value);
    // Used only to recognise keywords. Gradient ids are looked up in the original value, because
    // their case counts.
    const std::string lower = Lower(value);
    const bool isStop = attribute == "stop-color";
    const std::string quoted = std::string(attribute) + "=\"" + std::string(value) + "\"";
    if (lower == "none") {
        if (!isStop) return std::nullopt;
        return quoted + ": a stop needs a colour";
    }
    if (lower.starts_with("url(")) {
        if (isStop) return quoted + ": a stop needs a colour";
        return UrlProblem(value, gradientsAbove);
    }
    if (lower == "transparent") {
        return quoted + " draws opaque grey in SDL2_image: use \"none\" or an opacity of 0";
    }
    const bool withAlpha = lower.starts_with("rgba(") || lower.starts_with("hsla(");
    if (withAlpha || lower.starts_with("hsl(")) {
        return quoted + " draws opaque grey in SDL2_image: use a palette hex colour" +
               (withAlpha ? " with fill-opacity or stroke-opacity" : "");
    }
    if (lower.starts_with("rgb(")) return quoted + ": write the palette colour as #rrggbb";
    if (lower == "currentcolor") return quoted + " draws opaque grey in SDL2_image";
    if (!value.starts_with('#')) {
        return quoted + ": colour names draw grey in SDL2_image (all but a few): use a palette " +
               "hex colour";
    }
    // Contains is false for malformed colours too, so this test comes first to give them their own
    // message.
    if (!NormalizeHex(value)) return quoted + " is not a #rgb or #rrggbb colour";
    // An empty palette contains every valid colour, so Nearest has at least one to offer here.
    if (!palette.Contains(value)) {
        return quoted + " is not in the palette (nearest: " + palette.Nearest(value) + ")";
    }
    return std::nullopt;
}

}  // namespace content_check
