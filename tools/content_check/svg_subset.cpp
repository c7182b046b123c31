/*
 * Holds the lists of elements and attributes that art may use, and the wording for what falls
 * outside them. KindOf sorts an element name into a kind; the kind then selects which attribute
 * lists AttributeProblem accepts, with the element name settling the differences between shapes or
 * gradients. Refused names are matched against known cases first, so the reader gets specific
 * advice where there is some and a general message otherwise. The functions keep no state and
 * compare names exactly, including case.
 */
#include "tools/content_check/svg_subset.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace content_check {
namespace {

using Names = std::span<const std::string_view>;

bool OneOf(std::string_view name, Names names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Presentation attributes SDL2_image reads on shapes and groups.
constexpr std::string_view kPaint[] = {"id",
                                       "transform",
                                       "fill",
                                       "fill-opacity",
                                       "fill-rule",
                                       "stroke",
                                       "stroke-width",
                                       "stroke-opacity",
                                       "stroke-linejoin",
                                       "stroke-linecap",
                                       "stroke-miterlimit",
                                       "stroke-dasharray",
                                       "stroke-dashoffset",
                                       "opacity",
                                       "display"};
// Attributes for the root alone; Allowed adds the paint list to them.
constexpr std::string_view kRoot[] = {"xmlns", "xmlns:xlink", "version",
                                      "width", "height",      "viewBox"};
constexpr std::string_view kGradient[] = {"id", "gradientUnits", "gradientTransform", "xlink:href"};
constexpr std::string_view kLinear[] = {"x1", "y1", "x2", "y2"};
constexpr std::string_view kRadial[] = {"cx", "cy", "r", "fx", "fy"};
constexpr std::string_view kStop[] = {"offset", "stop-color", "stop-opacity"};
constexpr std::string_view kRect[] = {"x", "y", "width", "height", "rx", "ry"};
constexpr std::string_view kCircle[] = {"cx", "cy", "r"};
constexpr std::string_view kEllipse[] = {"cx", "cy", "rx", "ry"};
constexpr std::string_view kLine[] = {"x1", "y1", "x2", "y2"};
constexpr std::string_view kPath[] = {"d"};
constexpr std::string_view kPoints[] = {"points"};
constexpr std::string_view kNotes[] = {"title", "desc"};
// A shape added here also needs its own branch in GeometryOf, unless it is drawn from points=.
constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                        "line", "polyline", "polygon"};
constexpr std::string_view kGradients[] = {"linearGradient", "radialGradient"};

// Meant for names in kShapes only: any other name would fall through to the points list.
Names GeometryOf(std::string_view shape) {
    if (shape == "rect") return kRect;
    if (shape == "circle") return kCircle;
    if (shape == "ellipse") return kEllipse;
    if (shape == "line") return kLine;
    if (shape == "path") return kPath;
    return kPoints;  // polyline, polygon
}

bool Allowed(ElementKind kind, std::string_view element, std::string_view attribute) {
    switch (kind) {
        case ElementKind::Root:
            // The root can set paint for the whole picture, but transform is taken out of the
            // shared list.
            return OneOf(attribute, kRoot) ||
                   (OneOf(attribute, kPaint) && attribute != "transform");
        case ElementKind::Group:
            return OneOf(attribute, kPaint);
        case ElementKind::Defs:
            return attribute == "id";
        // Titles and descriptions take no attributes, not even an id.
        case ElementKind::Note:
            return false;
        case ElementKind::Shape:
            return OneOf(attribute, kPaint) || OneOf(attribute, GeometryOf(element));
        case ElementKind::Gradient:
            return OneOf(attribute, kGradient) ||
                   OneOf(attribute, element == "linearGradient" ? Names(kLinear) : Names(kRadial));
        case ElementKind::Stop:
            return OneOf(attribute, kStop);
    }
    // Reached only by a value outside the enumerators, which is then refused.
    return false;
}

}  // namespace

// A name with a namespace prefix, such as "svg:rect", matches nothing here and so counts as
// outside the subset.
std::optional<ElementKind> KindOf(std::string_view element) {
    if (element == "svg") return ElementKind::Root;
    if (element == "g") return ElementKind::Group;
    if (element == "defs") return ElementKind::Defs;
    if (OneOf(element, kNotes)) return ElementKind::Note;
    if (OneOf(element, kShapes)) return ElementKind::Shape;
    if (OneOf(element, kGradients)) return ElementKind::Gradient;
    if (element == "stop") return ElementKind::Stop;
    return std::nullopt;
}

std::string ElementProblem(std::string_view element) {
    // The 13 must match the number of rows: more rows don't compile, and fewer leave empty entries
    // at the end.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kKnown{{
        {"use", "<use> is ignored by SDL2_image: draw the shapes again instead"},
        {"symbol", "<symbol> is drawn where it stands by SDL2_image: draw the shapes directly"},
        {"text", "<text> is ignored by SDL2_image: draw letters as paths"},
        {"tspan", "<tspan> is ignored by SDL2_image: draw letters as paths"},
        {"clipPath", "clip paths are ignored by SDL2_image: draw the clipped shape itself"},
        {"mask", "masks are ignored by SDL2_image: draw the visible part itself"},
        {"filter", "filters are ignored by SDL2_image: draw blur or shadow as flat shapes"},
        {"image", "<image> is ignored by SDL2_image: art is vector shapes only"},
        {"foreignObject", "<foreignObject> is ignored by SDL2_image"},
        {"style",
         "<style> CSS is applied only in part by SDL2_image (single class rules): use "
         "presentation attributes"},
        {"pattern", "patterns are ignored by SDL2_image: draw the repeats as shapes"},
        {"marker", "markers are ignored by SDL2_image: draw arrow heads as shapes"},
        {"a", "<a> links are not art: SDL2_image ignores what they mean"},
    }};
    for (const auto& [name, problem] : kKnown)
        if (name == element) return std::string(problem);
    // Catches the filter primitives, such as feGaussianBlur, without listing them. It is a plain
    // prefix test, so an unknown element that merely begins with "fe" gets this message too.
    if (element.starts_with("fe")) return "filters are ignored by SDL2_image: draw flat shapes";
    return "<" + std::string(element) + "> is not in the art subset (see content/art/README.md)";
}

std::optional<std::string> AttributeProblem(ElementKind kind, std::string_view element,
                                            std::string_view attribute) {
    // Comes first, so the cases below see only refused attributes. If one of them is added to the
    // lists later, its message here is no longer reached for that kind.
    if (Allowed(kind, element, attribute)) return std::nullopt;
    if (attribute == "class") {
        return "class= needs CSS, which SDL2_image applies only in part: use presentation "
               "attributes";
    }
    if (attribute == "style") {
        return "style= hides colours from this check: use presentation attributes (fill=, "
               "stroke=)";
    }
    // One message serves three attributes by putting the name in front: mask gives "mask= is
    // ignored by SDL2_image".
    if (attribute == "clip-path" || attribute == "mask" || attribute == "filter") {
        return std::string(attribute) + "= is ignored by SDL2_image";
    }
    if (attribute == "paint-order") {
        return "paint-order is ignored by SDL2_image: the outline is always drawn over the fill";
    }
    if (attribute == "spreadMethod") {
        return "spreadMethod is ignored by SDL2_image: gradients always pad";
    }
    // Limited to gradients, where xlink:href is the working alternative. An href on a shape goes
    // on to the general message, which names both the attribute and the element.
    if (attribute == "href" && kind == ElementKind::Gradient) {
        return "SDL2_image reads only xlink:href between gradients, not href";
    }
    return std::string(attribute) + "= on <" + std::string(element) +
           "> is not in the art subset (see content/art/README.md)";
}

}  // namespace content_check
