/*
 * Parses the SVG text and, if it is well-formed, walks the element tree once from the root,
 * gathering findings. Comments and the root's size come first, then each element is tested for its
 * place, its attributes and its text before its children are visited. Two kinds of state travel
 * along: paint state is copied down from parent to child, while ids and gradients gather in the
 * checker for the whole document. Because gradients are recorded as the walk meets them, a link
 * between gradients resolves only to one that stands earlier in the text.
 */
#include "tools/content_check/svg_check.h"

#include <algorithm>
#include <map>
#include <string>

#include "tools/content_check/paint.h"
#include "tools/content_check/svg_size.h"
#include "tools/content_check/svg_subset.h"
#include "tools/content_check/svg_values.h"
#include "tools/content_check/xml_document.h"

namespace content_check {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// Paint state that children inherit, as SDL2_image's renderer keeps it.
struct Inherited {
    bool fill = true;  // an element with no fill= is filled black
    bool stroke = false;
    bool faded = false;         // an element above has opacity below 1
    bool fadeReported = false;  // ... and that was already reported
    bool hidden = false;        // display="none" above
    bool inDefs = false;        // not drawn where it stands
};

std::string Quoted(const XmlAttribute& attribute) {
    return attribute.name + "=\"" + attribute.value + "\"";
}

// One attribute with a closed set of keywords. The values string is both split for matching and
// printed whole in the finding, so the separator must stay exactly ", ".
struct Choice {
    std::string_view attribute;
    std::string_view values;  // separated by ", "
};
// Keywords whose misspelling SDL2_image silently reads as the default.
constexpr Choice kChoices[] = {{"stroke-linejoin", "round, miter, bevel"},
                               {"stroke-linecap", "round, butt, square"},
                               {"fill-rule", "nonzero, evenodd"},
                               {"display", "inline, none"},
                               {"gradientUnits", "userSpaceOnUse, objectBoundingBox"}};

bool IsOpacity(std::string_view attribute) {
    return attribute == "opacity" || attribute == "fill-opacity" || attribute == "stroke-opacity" ||
           attribute == "stop-opacity";
}

bool IsLength(std::string_view attribute) {
    for (std::string_view name :
         {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "fx",
          "fy", "stroke-width", "stroke-miterlimit", "stroke-dashoffset"}) {
        if (name == attribute) return true;
    }
    return false;
}

// Looks only at the element's own attribute; a hidden ancestor is tracked by Inherited::hidden.
bool IsDisplayed(const XmlElement& element) {
    const XmlAttribute* display = element.Find("display");
    return !display || display->value != "none";
}

// Shapes drawn from inside a group.
int CountShapes(const XmlElement& group) {
    int count = 0;
    for (const XmlElement& child : group.children) {
        // Skipping here drops the child's whole subtree from the count.
        if (!IsDisplayed(child)) continue;
        const auto kind = KindOf(child.name);
        if (kind == ElementKind::Shape) ++count;
        // Groups add their contents and not themselves, so a group holding one path and a nested
        // group of two circles counts 3. Shapes inside <defs> are left out because Defs matches
        // neither test.
        if (kind == ElementKind::Group) count += CountShapes(child);
    }
    return count;
}

// Holds the findings and the tables of one document. Check moves the findings out and the tables
// are never cleared, so each document needs a new checker. The palette is kept by reference and
// must outlive it.
class SvgChecker {
public:
    explicit SvgChecker(const Palette& palette) : _palette(palette) {}

    std::vector<Finding> Check(const XmlDocument& document) {
        for (const XmlComment& comment : document.comments) {
            if (comment.text.find_first_of("<>") != std::string::npos) {
                Report(comment.line,
                       "a comment holding '<' or '>' ends early in SDL2_image, which then draws "
                       "what follows: keep comments to plain words");
            }
        }
        // Dereferenced without a test, so Check may be called only for a document that parsed
        // without errors.
        const XmlElement& root = *document.root;
        if (root.name != "svg") {
            Report(root.line, "the root element must be <svg>, not <" + root.name + ">");
        } else {
            // Must run before Walk, because it sets _hasXlink, which the gradient links rely on.
            CheckRoot(root);
            Walk(root, Inherited{}, nullptr);
        }
        return std::move(_findings);
    }

private:
    void Report(int line, std::string message) { _findings.push_back({line, std::move(message)}); }

    void CheckRoot(const XmlElement& root) {
        const XmlAttribute* xmlns = root.Find("xmlns");
        if (!xmlns || xmlns->value != kSvgNamespace) {
            Report(root.line, "the root needs xmlns=\"" + std::string(kSvgNamespace) + "\"");
        }
        _hasXlink = root.Find("xmlns:xlink") != nullptr;
        const XmlAttribute* width = root.Find("width");
        const XmlAttribute* height = root.Find("height");
        const XmlAttribute* viewBox = root.Find("viewBox");
        if (!width) Report(root.line, "the root has no width (whole pixels)");
        if (!height) Report(root.line, "the root has no height (whole pixels)");
        if (!viewBox) Report(root.line, "the root has no viewBox (\"0 0 width height\")");
        // The list may hold null pointers; a missing side was reported just above, so it is
        // skipped here.
        for (const XmlAttribute* side : {width, height}) {
            if (side && !WholePixels(side->value)) {
                Report(side->line, Quoted(*side) + " must be a whole number of pixels");
            }
        }
        // The viewBox is compared only when both sides are whole pixels, as otherwise there is no
        // size to compare with. With width="128px" and height="64", it has to hold the numbers 0,
        // 0, 128 and 64.
        const auto size = DeclaredSize(root);
        if (!viewBox || !size) return;
        const auto box = NumberList(viewBox->value);
        if (!box || box->size() != 4 || (*box)[0] != 0 || (*box)[1] != 0 ||
            (*box)[2] != size->width || (*box)[3] != size->height) {
            Report(viewBox->line,
                   Quoted(*viewBox) + " must be \"0 0 " + std::to_string(size->width) + " " +
                       std::to_string(size->height) + "\": the same size as width and height");
        }
    }

    // State is taken by value, so what an element changes reaches its descendants but not its
    // siblings. Parent is null only for the root. An element that is unknown or out of place is
    // reported once and its whole subtree is skipped, which avoids a run of follow-up findings.
    void Walk(const XmlElement& element, Inherited state, const XmlElement* parent) {
        const auto kind = KindOf(element.name);
        if (!kind) return Report(element.line, ElementProblem(element.name));
        if (!CheckPlace(element, *kind, parent)) return;
        for (const XmlAttribute& attribute : element.attributes) {
            CheckAttribute(element, *kind, attribute);
        }
        if (!element.text.empty() && kind != ElementKind::Note) {
            Report(element.textLine,
                   "text inside <" + element.name + "> is not drawn: draw letters as paths");
        }
        // Comes before CheckOpacity, which needs to know whether this element itself ends up with
        // a fill and an outline.
        Inherit(element, state);
        // CheckOpacity takes the state by reference: the fade it notes is passed on to the
        // children below. Content that isn't drawn where it stands is left out.
        if (!state.inDefs && !state.hidden) CheckOpacity(element, *kind, state);
        // Runs after the attribute checks, so a gradient that links to its own id is still unknown
        // at that time and gets reported. It runs before later siblings, so they can refer to this
        // one.
        if (kind == ElementKind::Gradient) DefineGradient(element);
        if (kind == ElementKind::Defs) state.inDefs = true;
        for (const XmlElement& child : element.children)
            Walk(child, state, &element);
    }

    // Whether the element stands where the subset allows it; reports it when not.
    bool CheckPlace(const XmlElement& element, ElementKind kind, const XmlElement* parent) {
        // Only the direct parent matters; a <stop> in a group within a gradient is never reached,
        // since the group is refused first.
        const bool inGradient = parent && KindOf(parent->name) == ElementKind::Gradient;
        if (kind == ElementKind::Root && parent) {
            Report(element.line, "<svg> inside <svg> is not in the art subset");
            return false;
        }
        if (kind == ElementKind::Stop && !inGradient) {
            Report(element.line, "<stop> belongs inside a gradient");
            return false;
        }
        if (kind != ElementKind::Stop && inGradient) {
            Report(element.line,
                   "only <stop> belongs inside a gradient, not <" + element.name + ">");
            return false;
        }
        return true;
    }

    void CheckAttribute(const XmlElement& element, ElementKind kind,
                        const XmlAttribute& attribute) {
        const std::string& name = attribute.name;
        const std::string& value = attribute.value;
        // This test and the next don't return, so one attribute can get these findings and a
        // further one from the checks below.
        if (value.find('&') != std::string::npos) {
            Report(attribute.line,
                   "entities like &amp; in " + name + "= are not decoded by SDL2_image");
        }
        if (value.find('>') != std::string::npos) {
            Report(attribute.line, "'>' inside " + name + "= ends the tag early in SDL2_image");
        }
        // Covers both href and xlink:href. The return also guarantees that a link reaching
        // CheckGradientLink starts with '#', which lets it cut off the first character.
        if (name.ends_with("href") && !value.starts_with('#')) {
            return Report(attribute.line, Quoted(attribute) +
                                              " is an external reference: art is one "
                                              "self-contained file");
        }
        // A value is looked at only when its attribute is allowed on this element.
        if (const auto problem = AttributeProblem(kind, element.name, name)) {
            return Report(attribute.line, *problem);
        }
        CheckValue(element, kind, attribute);
    }

    // The first matching branch decides, so the order matters: gradient coordinates and the root's
    // size must come before the general length test, which would refuse percentages or report the
    // same side twice. A value that passes its own test may run on to CheckChoice, which ignores
    // attributes it has no keywords for.
    void CheckValue(const XmlElement& element, ElementKind kind, const XmlAttribute& attribute) {
        const std::string& name = attribute.name;
        const std::string& value = attribute.value;
        if (name == "fill" || name == "stroke" || name == "stop-color") {
            if (auto problem = PaintProblem(name, value, _palette, _gradients)) {
                Report(attribute.line, std::move(*problem));
            }
        } else if (IsOpacity(name)) {
            const auto number = Number(value);
            // The suffix is tested apart from the number, so "1px" is refused however Number reads
            // it.
            if (!number || *number < 0 || *number > 1 || value.ends_with("px")) {
                Report(attribute.line, Quoted(attribute) + " must be a number from 0 to 1");
            }
        } else if (name == "id") {
            const auto [seen, added] = _ids.emplace(value, attribute.line);
            if (!added) {
                Report(attribute.line, "id \"" + value + "\" is used twice (first on line " +
                                           std::to_string(seen->second) + ")");
            }
        } else if (name == "xlink:href") {
            CheckGradientLink(attribute);
        } else if (kind == ElementKind::Gradient && IsLength(name)) {
            CheckGradientCoordinate(element, attribute);
        } else if (kind == ElementKind::Root && (name == "width" || name == "height")) {
            // Checked with the viewBox.
        } else if (IsLength(name) && !Number(value)) {
            Report(attribute.line, Quoted(attribute) + " is not a number");
        } else if (name == "offset" && !NumberOrPercent(value)) {
            Report(attribute.line, Quoted(attribute) + " is not a number or percentage");
        } else if (name == "points") {
            const auto numbers = NumberList(value);
            // Five numbers leave a half pair and two make only one point; both are reported, while
            // four pass.
            if (!numbers || numbers->size() % 2 != 0 || numbers->size() < 4) {
                Report(attribute.line, "points= must be pairs of numbers, two points or more");
            }
        } else if (name == "stroke-dasharray" && value != "none" && !NumberList(value)) {
            Report(attribute.line, Quoted(attribute) + " must be numbers or \"none\"");
        } else if (name == "d" && !IsPathData(value)) {
            Report(attribute.line, "d= holds something other than path commands and numbers");
        } else if ((name == "transform" || name == "gradientTransform") && !IsTransform(value)) {
            Report(attribute.line, Quoted(attribute) +
                                       " is not a list of matrix, translate, scale, rotate, "
                                       "skewX or skewY with their numbers");
        } else {
            CheckChoice(attribute);
        }
    }

    void CheckChoice(const XmlAttribute& attribute) {
        for (const Choice& choice : kChoices) {
            if (choice.attribute != attribute.name) continue;
            std::string_view rest = choice.values;
            while (!rest.empty()) {
                // Takes one keyword per round. "round, miter, bevel" has its separator at 5, so
                // "round" is compared and 7 characters are dropped, leaving "miter, bevel". At the
                // last keyword find returns npos; the two min calls turn that into the remaining
                // length and empty the rest, which ends the loop.
                const size_t comma = std::min(rest.find(", "), rest.size());
                if (rest.substr(0, comma) == attribute.value) return;
                rest.remove_prefix(std::min(comma + 2, rest.size()));
            }
            Report(attribute.line, Quoted(attribute) + " must be one of " +
                                       std::string(choice.values) +
                                       ": SDL2_image reads anything else as the default");
        }
    }

    void CheckGradientLink(const XmlAttribute& attribute) {
        if (!_hasXlink) {
            Report(attribute.line,
                   "xlink:href needs xmlns:xlink=\"http://www.w3.org/1999/xlink\" on the root");
        }
        // A link is known only by its bare id, so the '#' is removed before the lookup.
        if (!_gradients.contains(attribute.value.substr(1))) {
            Report(attribute.line, Quoted(attribute) +
                                       " names no gradient defined above it: SDL2_image draws "
                                       "nothing");
        }
    }

    void CheckGradientCoordinate(const XmlElement& gradient, const XmlAttribute& attribute) {
        const XmlAttribute* units = gradient.Find("gradientUnits");
        // Missing gradientUnits means bounding-box units, the SVG default. There "50%" passes and
        // "0.5" is reported; with userSpaceOnUse both pass.
        const bool userSpace = units && units->value == "userSpaceOnUse";
        const std::string& value = attribute.value;
        if (!NumberOrPercent(value)) {
            return Report(attribute.line, Quoted(attribute) + " is not a number or percentage");
        }
        if (!userSpace && !value.ends_with('%')) {
            Report(attribute.line, Quoted(attribute) +
                                       " in bounding-box units draws wrong in SDL2_image: write "
                                       "a percentage, or use gradientUnits=\"userSpaceOnUse\" "
                                       "with pixels");
        }
    }

    void DefineGradient(const XmlElement& gradient) {
        int stops = 0;
        for (const XmlElement& child : gradient.children)
            stops += child.name == "stop";
        // Stops are taken over through a link only when the gradient has none of its own. One
        // without stops that links to a gradient with 3 counts as 3, but one with a single stop
        // stays at 1 and is reported whatever it links to.
        if (const XmlAttribute* link = gradient.Find("xlink:href"); link && stops == 0) {
            const auto linked = _gradientStops.find(link->value.substr(1));
            if (linked != _gradientStops.end()) stops = linked->second;
        }
        // No return here: the gradient is still recorded below, so that links to it don't raise a
        // second finding.
        if (stops < 2) {
            Report(gradient.line,
                   "a gradient needs two <stop>s or more: SDL2_image draws "
                   "nothing with fewer");
        }
        const XmlAttribute* id = gradient.Find("id");
        if (!id) return Report(gradient.line, "a gradient needs an id to be used");
        _gradients.insert(id->value);
        // Stores the count after following the link, so a chain of gradients needs only one lookup
        // at each step.
        _gradientStops[id->value] = stops;
    }

    // Updates the parent's state with the element's own attributes. Each pair is read in this
    // order because the paint decides first and the zero test can then only switch it off.
    static void Inherit(const XmlElement& element, Inherited& state) {
        if (const XmlAttribute* fill = element.Find("fill")) state.fill = fill->value != "none";
        if (const XmlAttribute* fill = element.Find("fill-opacity")) {
            // A number that can't be read compares unequal to 0.0, so the paint stays on;
            // CheckAttribute reports the bad value.
            state.fill = state.fill && Number(fill->value) != 0.0;
        }
        if (const XmlAttribute* stroke = element.Find("stroke")) {
            state.stroke = stroke->value != "none";
        }
        if (const XmlAttribute* width = element.Find("stroke-width")) {
            state.stroke = state.stroke && Number(width->value) != 0.0;
        }
        // Hidden sticks: display="inline" on a child doesn't bring it back when an ancestor has
        // display="none".
        state.hidden = state.hidden || !IsDisplayed(element);
    }

    // Decides where a fade would look different. With opacity="0.5" on a group of one filled and
    // outlined shape, the group itself passes, faded goes down, and the shape is reported. With
    // two such shapes the group is reported, and fadeReported keeps both shapes quiet about the
    // same cause.
    void CheckOpacity(const XmlElement& element, ElementKind kind, Inherited& state) {
        const XmlAttribute* opacity = element.Find("opacity");
        const auto value = opacity ? Number(opacity->value) : std::nullopt;
        // An opacity of 1, or one that can't be read, is not a fade and leaves the state as it
        // was.
        if (value && *value < 1) {
            if (state.faded) {
                Report(opacity->line,
                       "opacity inside a faded group replaces the group's in SDL2_image instead "
                       "of multiplying: fade only one of them");
                state.fadeReported = true;
            } else if (kind == ElementKind::Group || kind == ElementKind::Root) {
                // A single shape has no other to overlap with, so a group of one may carry the
                // opacity.
                if (const int shapes = CountShapes(element); shapes > 1) {
                    Report(opacity->line,
                           "opacity on a group of " + std::to_string(shapes) +
                               " shapes: SDL2_image fades each shape on its own, so overlaps "
                               "show through; put the opacity on each shape");
                    state.fadeReported = true;
                }
            }
            state.faded = true;
        }
        if (kind == ElementKind::Shape && state.faded && !state.fadeReported && state.fill &&
            state.stroke) {
            // A fade that comes from a group has no attribute on the shape, so the finding falls
            // back to the shape's own line.
            Report(opacity ? opacity->line : element.line,
                   "opacity on a shape with both fill and outline: SDL2_image fades them apart, "
                   "so the fill shows through the outline; fade the fill with fill-opacity or "
                   "drop the outline");
        }
    }

    const Palette& _palette;
    std::vector<Finding> _findings;
    GradientIds _gradients;
    // Stop count by gradient id, after links are followed; filled together with _gradients.
    std::map<std::string, int, std::less<>> _gradientStops;
    // Line where each id was first seen, over all kinds of element.
    std::map<std::string, int> _ids;
    bool _hasXlink = false;
};

}  // namespace

std::vector<Finding> CheckSvg(std::string_view text, const Palette& palette) {
    const XmlDocument document = ParseXml(text);
    // The tree is checked only after a parse without errors; otherwise the parse errors are the
    // whole result.
    if (!document.errors.empty()) return document.errors;
    return SvgChecker(palette).Check(document);
}

}  // namespace content_check
