/*
 * Feeds small SVG texts to CheckSvg and compares the findings, line and message, with what the art
 * rules call for. Bad documents come from tables that share one parameterized test and expect
 * exactly one finding each; good ones share another and expect none. Helpers wrap a fragment in a
 * valid root, so a case holds just the markup that matters and its line numbers stay predictable.
 * Two plain tests at the end cover what the tables can't: how several problems in one document are
 * reported, and what an empty palette changes.
 */
#include "tools/content_check/svg_check.h"

#include <gtest/gtest.h>

#include "tests/tools/content_check/finding_printer.h"

#include <cctype>
#include <string>

namespace content_check {
namespace {

// Expected messages depend on these entries. The \"off the palette\" case names coral as the
// nearest colour to #ff0000, so adding a closer red here would change its text. Black is left out,
// which the tests use too: #000000 has to be reported, while a shape that merely defaults to black
// is not.
Palette TestPalette() {
    Palette palette;
    palette.Add("#4a2d57", "plum");
    palette.Add("#ffffff", "white");
    palette.Add("#ff6f61", "coral");
    palette.Add("#8fd3ff", "sky blue");
    return palette;
}

// A 100 x 100 document whose body starts on line 2.
std::string Svg(std::string_view body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\" "
           "viewBox=\"0 0 100 100\">\n" +
           std::string(body) + "\n</svg>\n";
}

// Two stops are the fewest a gradient may have, and both colours are in TestPalette, so cases
// built on this trip only the rule they are about.
constexpr std::string_view kTwoStops =
    "<stop offset=\"0\" stop-color=\"#ff6f61\"/><stop offset=\"1\" stop-color=\"#ffffff\"/>";

// The element stays on one line, so a finding about it has the line where the caller puts it. The
// id is fixed as g, the name that url(#g) and #g refer to in the cases.
std::string Gradient(std::string_view attributes) {
    return "<linearGradient id=\"g\" " + std::string(attributes) + ">" + std::string(kTwoStops) +
           "</linearGradient>";
}

// The description is both the failure text and, through CaseName, the source of the test name, so
// it must be unique within its table once punctuation and spaces are gone.
struct BadCase {
    const char* what;
    std::string svg;
    Finding expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. It shows the short description in place of the whole struct.
void PrintTo(const BadCase& bad, std::ostream* out) {
    *out << bad.what;
}

// Each table below instantiates this suite under its own prefix, so descriptions such as mask,
// filter and style can appear in both the element and the attribute table.
class BadSvg : public testing::TestWithParam<BadCase> {};

// Test names from the cases' descriptions.
std::string CaseName(const testing::TestParamInfo<BadCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameterized test name, so the
    // rest is dropped: \"colour name\" becomes colourname and \"'>' in a value\" becomes inavalue.
    // The '<' twin of that last case gives the same name, which works because it is in another
    // table.
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        // std::isalnum is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

TEST_P(BadSvg, IsRejectedWithItsReason) {
    const BadCase& bad = GetParam();
    // Comparing with a one-element list also proves that nothing else was reported. A new case
    // must therefore break a single rule and be valid in all other respects, down to its colours
    // and geometry.
    EXPECT_EQ(CheckSvg(bad.svg, TestPalette()), std::vector<Finding>{bad.expected}) << bad.what;
}

// Shared ending for colours written with an alpha part. The cases join it to a std::string because
// two character pointers can't be added.
const char* const kGreyAlpha =
    " draws opaque grey in SDL2_image: use a palette hex colour with fill-opacity or "
    "stroke-opacity";

// The notation is judged before the colour: rgb(255,111,97) is the same colour as #ff6f61 (111 is
// 0x6f, 97 is 0x61) and still fails. An alpha of 1 in hsla doesn't help either, and hsl without
// alpha gets shorter advice that leaves out the opacity attributes. #ff6f6 has five digits, so it
// is neither the three-digit nor the six-digit form. The value none is accepted as a fill
// elsewhere in these tests, but a gradient stop must have a real colour.
INSTANTIATE_TEST_SUITE_P(
    Colours, BadSvg,
    testing::Values(
        BadCase{"rgba",
                Svg("<rect width=\"9\" height=\"9\" fill=\"rgba(255,0,0,0.5)\"/>"),
                {2, std::string("fill=\"rgba(255,0,0,0.5)\"") + kGreyAlpha}},
        BadCase{"hsla",
                Svg("<rect width=\"9\" height=\"9\" stroke=\"hsla(0,50%,50%,1)\"/>"),
                {2, std::string("stroke=\"hsla(0,50%,50%,1)\"") + kGreyAlpha}},
        BadCase{"hsl",
                Svg("<rect width=\"9\" height=\"9\" fill=\"hsl(0,50%,50%)\"/>"),
                {2,
                 "fill=\"hsl(0,50%,50%)\" draws opaque grey in SDL2_image: use a palette hex "
                 "colour"}},
        BadCase{"transparent fill",
                Svg("<rect width=\"9\" height=\"9\" fill=\"transparent\"/>"),
                {2,
                 "fill=\"transparent\" draws opaque grey in SDL2_image: use \"none\" or an "
                 "opacity of 0"}},
        BadCase{"transparent stroke",
                Svg("<rect width=\"9\" height=\"9\" fill=\"none\" stroke=\"transparent\"/>"),
                {2,
                 "stroke=\"transparent\" draws opaque grey in SDL2_image: use \"none\" or an "
                 "opacity of 0"}},
        BadCase{"currentColor",
                Svg("<rect width=\"9\" height=\"9\" fill=\"currentColor\"/>"),
                {2, "fill=\"currentColor\" draws opaque grey in SDL2_image"}},
        BadCase{"colour name",
                Svg("<rect width=\"9\" height=\"9\" fill=\"orange\"/>"),
                {2,
                 "fill=\"orange\": colour names draw grey in SDL2_image (all but a few): use "
                 "a palette hex colour"}},
        BadCase{"rgb",
                Svg("<rect width=\"9\" height=\"9\" fill=\"rgb(255,111,97)\"/>"),
                {2, "fill=\"rgb(255,111,97)\": write the palette colour as #rrggbb"}},
        BadCase{"off the palette",
                Svg("<rect width=\"9\" height=\"9\" fill=\"#ff0000\"/>"),
                {2, "fill=\"#ff0000\" is not in the palette (nearest: coral #ff6f61)"}},
        BadCase{"not hex",
                Svg("<rect width=\"9\" height=\"9\" fill=\"#ff6f6\"/>"),
                {2, "fill=\"#ff6f6\" is not a #rgb or #rrggbb colour"}},
        BadCase{"stop without colour",
                Svg("<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"none\"/><stop "
                    "offset=\"1\" stop-color=\"#ffffff\"/></linearGradient>"),
                {2, "stop-color=\"none\": a stop needs a colour"}}),
    CaseName);

// An element that is refused gives one finding for itself and none for what it holds: the letters
// in <text>, the CSS in <style> and the blur inside <filter> add nothing to the list. Names are
// case-sensitive, as XML requires, so <RECT> is an unknown element and not a rectangle. The last
// two cases are the two sides of one rule: a stop must be inside a gradient, and a gradient may
// hold nothing drawable. The second of them has its two stops, so the count of stops can't cause
// the finding.
INSTANTIATE_TEST_SUITE_P(
    IgnoredElements, BadSvg,
    testing::Values(
        BadCase{"use",
                Svg("<use xlink:href=\"#a\"/>"),
                {2, "<use> is ignored by SDL2_image: draw the shapes again instead"}},
        BadCase{"symbol",
                Svg("<symbol id=\"s\"/>"),
                {2, "<symbol> is drawn where it stands by SDL2_image: draw the shapes directly"}},
        BadCase{"text",
                Svg("<text x=\"1\" y=\"9\">Hi</text>"),
                {2, "<text> is ignored by SDL2_image: draw letters as paths"}},
        BadCase{"clipPath",
                Svg("<clipPath id=\"c\"><rect width=\"9\" height=\"9\"/></clipPath>"),
                {2, "clip paths are ignored by SDL2_image: draw the clipped shape itself"}},
        BadCase{"mask",
                Svg("<mask id=\"m\"/>"),
                {2, "masks are ignored by SDL2_image: draw the visible part itself"}},
        BadCase{"filter",
                Svg("<filter id=\"f\"><feGaussianBlur stdDeviation=\"2\"/></filter>"),
                {2, "filters are ignored by SDL2_image: draw blur or shadow as flat shapes"}},
        BadCase{"image",
                Svg("<image xlink:href=\"#x\" width=\"9\" height=\"9\"/>"),
                {2, "<image> is ignored by SDL2_image: art is vector shapes only"}},
        BadCase{"foreignObject",
                Svg("<foreignObject width=\"9\" height=\"9\"/>"),
                {2, "<foreignObject> is ignored by SDL2_image"}},
        BadCase{"style",
                Svg("<style>.a { fill: #ff6f61 }</style>"),
                {2,
                 "<style> CSS is applied only in part by SDL2_image (single class rules): use "
                 "presentation attributes"}},
        BadCase{"pattern",
                Svg("<pattern id=\"p\"/>"),
                {2, "patterns are ignored by SDL2_image: draw the repeats as shapes"}},
        BadCase{"upper case",
                Svg("<RECT width=\"9\" height=\"9\"/>"),
                {2, "<RECT> is not in the art subset (see content/art/README.md)"}},
        BadCase{"nested svg",
                Svg("<svg width=\"9\" height=\"9\"/>"),
                {2, "<svg> inside <svg> is not in the art subset"}},
        BadCase{"stop outside a gradient",
                Svg("<stop offset=\"0\" stop-color=\"#ffffff\"/>"),
                {2, "<stop> belongs inside a gradient"}},
        BadCase{"shape inside a gradient",
                Svg("<linearGradient id=\"g\">" + std::string(kTwoStops) +
                    "<rect width=\"9\" height=\"9\"/></linearGradient>"),
                {2, "only <stop> belongs inside a gradient, not <rect>"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Attributes, BadSvg,
    testing::Values(
        BadCase{"clip-path",
                Svg("<rect width=\"9\" height=\"9\" clip-path=\"url(#c)\"/>"),
                {2, "clip-path= is ignored by SDL2_image"}},
        BadCase{"mask",
                Svg("<rect width=\"9\" height=\"9\" mask=\"url(#m)\"/>"),
                {2, "mask= is ignored by SDL2_image"}},
        BadCase{"filter", Svg("<g filter=\"url(#f)\"/>"), {2, "filter= is ignored by SDL2_image"}},
        BadCase{"class",
                Svg("<rect class=\"a\" width=\"9\" height=\"9\"/>"),
                {2,
                 "class= needs CSS, which SDL2_image applies only in part: use presentation "
                 "attributes"}},
        BadCase{"style",
                Svg("<rect style=\"fill:#ff6f61\" width=\"9\" height=\"9\"/>"),
                {2,
                 "style= hides colours from this check: use presentation attributes (fill=, "
                 "stroke=)"}},
        BadCase{"paint-order",
                Svg("<rect width=\"9\" height=\"9\" stroke=\"#4a2d57\" paint-order=\"stroke\"/>"),
                {2,
                 "paint-order is ignored by SDL2_image: the outline is always drawn over the "
                 "fill"}},
        BadCase{"misspelt",
                Svg("<rect width=\"9\" height=\"9\" fill-opcity=\"0.5\"/>"),
                {2, "fill-opcity= on <rect> is not in the art subset (see content/art/README.md)"}},
        BadCase{"geometry of another shape",
                Svg("<circle cx=\"5\" cy=\"5\" r=\"4\" x=\"1\"/>"),
                {2, "x= on <circle> is not in the art subset (see content/art/README.md)"}},
        BadCase{"not a number",
                Svg("<rect width=\"wide\" height=\"9\"/>"),
                {2, "width=\"wide\" is not a number"}},
        BadCase{"opacity above 1",
                Svg("<rect width=\"9\" height=\"9\" fill-opacity=\"2\"/>"),
                {2, "fill-opacity=\"2\" must be a number from 0 to 1"}},
        BadCase{"opacity in percent",
                Svg("<rect width=\"9\" height=\"9\" opacity=\"50%\"/>"),
                {2, "opacity=\"50%\" must be a number from 0 to 1"}},
        BadCase{"odd points",
                Svg("<polygon points=\"0,0 9,0 9\"/>"),
                {2, "points= must be pairs of numbers, two points or more"}},
        BadCase{"path junk",
                Svg("<path d=\"M0 0 L9 9 X\"/>"),
                {2, "d= holds something other than path commands and numbers"}},
        BadCase{"transform",
                Svg("<g transform=\"rotate(a)\"/>"),
                {2,
                 "transform=\"rotate(a)\" is not a list of matrix, translate, scale, rotate, "
                 "skewX or skewY with their numbers"}},
        BadCase{"line join",
                Svg("<path d=\"M0 0L9 9\" stroke=\"#4a2d57\" stroke-linejoin=\"rounded\"/>"),
                {2,
                 "stroke-linejoin=\"rounded\" must be one of round, miter, bevel: SDL2_image "
                 "reads anything else as the default"}},
        BadCase{"duplicate id",
                Svg("<g id=\"a\"/>\n<g id=\"a\"/>"),
                {3, "id \"a\" is used twice (first on line 2)"}},
        BadCase{"entity",
                Svg("<g id=\"a&amp;b\"/>"),
                {2, "entities like &amp; in id= are not decoded by SDL2_image"}},
        BadCase{"'>' in a value",
                Svg("<g id=\"a>b\"/>"),
                {2, "'>' inside id= ends the tag early in SDL2_image"}},
        BadCase{"text in a group",
                Svg("<g>\nHello</g>"),
                {3, "text inside <g> is not drawn: draw letters as paths"}},
        BadCase{"comment with tags",
                Svg("<!-- <g><rect/></g> -->"),
                {2,
                 "a comment holding '<' or '>' ends early in SDL2_image, which then draws "
                 "what follows: keep comments to plain words"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    References, BadSvg,
    testing::Values(
        BadCase{"gradient below its use",
                Svg("<rect width=\"9\" height=\"9\" fill=\"url(#g)\"/>\n" + Gradient("")),
                {2, "url(#g) names no gradient defined above it: SDL2_image draws nothing"}},
        BadCase{"external paint",
                Svg("<rect width=\"9\" height=\"9\" fill=\"url(art.svg#g)\"/>"),
                {2, "url(art.svg#g) is an external reference: art is one self-contained file"}},
        BadCase{"external gradient link",
                Svg(Gradient("xlink:href=\"other.svg#g\"")),
                {2,
                 "xlink:href=\"other.svg#g\" is an external reference: art is one "
                 "self-contained file"}},
        BadCase{"link to a URL",
                Svg("<g href=\"https://example.org/\"/>"),
                {2,
                 "href=\"https://example.org/\" is an external reference: art is one "
                 "self-contained file"}},
        BadCase{"plain href between gradients",
                Svg("<linearGradient id=\"s\">" + std::string(kTwoStops) +
                    "</linearGradient><linearGradient id=\"g\" href=\"#s\">" +
                    std::string(kTwoStops) + "</linearGradient>"),
                {2, "SDL2_image reads only xlink:href between gradients, not href"}},
        BadCase{"link to a later gradient",
                Svg(Gradient("xlink:href=\"#s\"") + "\n<linearGradient id=\"s\">" +
                    std::string(kTwoStops) + "</linearGradient>"),
                {2,
                 "xlink:href=\"#s\" names no gradient defined above it: SDL2_image draws "
                 "nothing"}}),
    CaseName);

// Bounding-box units apply when gradientUnits is absent, as the first case shows, and writing them
// out gives the same message. Percentages are accepted in those units: x1=\"0%\" and y2=\"50%\"
// pass beside a plain x2 that doesn't. The rule covers the radius of a radial gradient as well.
// The case with misspelt units has no coordinates, so a fallback to the default units can't add a
// second finding.
INSTANTIATE_TEST_SUITE_P(
    Gradients, BadSvg,
    testing::Values(
        BadCase{"bounding-box numbers",
                Svg(Gradient("x1=\"0%\" x2=\"1\"")),
                {2,
                 "x2=\"1\" in bounding-box units draws wrong in SDL2_image: write a "
                 "percentage, or use gradientUnits=\"userSpaceOnUse\" with pixels"}},
        BadCase{"explicit bounding-box numbers",
                Svg(Gradient("gradientUnits=\"objectBoundingBox\" y2=\"50%\" x2=\"0.5\"")),
                {2,
                 "x2=\"0.5\" in bounding-box units draws wrong in SDL2_image: write a "
                 "percentage, or use gradientUnits=\"userSpaceOnUse\" with pixels"}},
        BadCase{"radial bounding-box numbers",
                Svg("<radialGradient id=\"g\" r=\"0.5\">" + std::string(kTwoStops) +
                    "</radialGradient>"),
                {2,
                 "r=\"0.5\" in bounding-box units draws wrong in SDL2_image: write a "
                 "percentage, or use gradientUnits=\"userSpaceOnUse\" with pixels"}},
        BadCase{"one stop",
                Svg("<linearGradient id=\"g\"><stop offset=\"0\" "
                    "stop-color=\"#ffffff\"/></linearGradient>"),
                {2, "a gradient needs two <stop>s or more: SDL2_image draws nothing with fewer"}},
        BadCase{"no id",
                Svg("<linearGradient>" + std::string(kTwoStops) + "</linearGradient>"),
                {2, "a gradient needs an id to be used"}},
        BadCase{"spreadMethod",
                Svg(Gradient("spreadMethod=\"reflect\"")),
                {2, "spreadMethod is ignored by SDL2_image: gradients always pad"}},
        BadCase{"units misspelt",
                Svg(Gradient("gradientUnits=\"userspace\"")),
                {2,
                 "gradientUnits=\"userspace\" must be one of userSpaceOnUse, "
                 "objectBoundingBox: SDL2_image reads anything else as the default"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Opacity, BadSvg,
    testing::Values(
        BadCase{"faded group of two shapes",
                Svg("<g opacity=\"0.5\">\n<rect width=\"9\" height=\"9\"/>\n<circle cx=\"5\" "
                    "cy=\"5\" r=\"4\"/></g>"),
                {2,
                 "opacity on a group of 2 shapes: SDL2_image fades each shape on its own, so "
                 "overlaps show through; put the opacity on each shape"}},
        BadCase{"faded root of shapes in groups",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                "viewBox=\"0 0 10 10\" opacity=\"0.5\"><g><rect width=\"9\" height=\"9\"/></g><g>"
                "<rect width=\"9\" height=\"9\"/></g></svg>",
                {1,
                 "opacity on a group of 2 shapes: SDL2_image fades each shape on its own, so "
                 "overlaps show through; put the opacity on each shape"}},
        BadCase{"opacity inside a faded group",
                Svg("<g opacity=\"0.5\">\n<rect width=\"9\" height=\"9\" opacity=\"0.5\"/></g>"),
                {3,
                 "opacity inside a faded group replaces the group's in SDL2_image instead of "
                 "multiplying: fade only one of them"}},
        BadCase{"faded filled outline",
                Svg("<rect width=\"9\" height=\"9\" fill=\"#ff6f61\" stroke=\"#4a2d57\" "
                    "opacity=\"0.5\"/>"),
                {2,
                 "opacity on a shape with both fill and outline: SDL2_image fades them apart, "
                 "so the fill shows through the outline; fade the fill with fill-opacity or "
                 "drop the outline"}},
        BadCase{"faded group round a filled outline",
                Svg("<g opacity=\"0.5\" stroke=\"#4a2d57\">\n<rect width=\"9\" height=\"9\"/></g>"),
                {3,
                 "opacity on a shape with both fill and outline: SDL2_image fades them apart, "
                 "so the fill shows through the outline; fade the fill with fill-opacity or "
                 "drop the outline"}}),
    CaseName);

// These documents are written out in full because Svg() can only produce a correct root. The
// viewBox has to equal \"0 0 width height\" exactly: 10 by 5 has the proportions of 20 by 10 and
// fails, and so does the right size with its origin moved to 5. In the xlink case, h takes its
// stops from g, which is defined before it, so the undeclared prefix is the only problem. A root
// of another kind gets one finding, with none about a missing size or namespace.
INSTANTIATE_TEST_SUITE_P(
    Root, BadSvg,
    testing::Values(
        BadCase{"no viewBox",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>",
                {1, "the root has no viewBox (\"0 0 width height\")"}},
        BadCase{"no width",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"10\" viewBox=\"0 0 10 10\"/>",
                {1, "the root has no width (whole pixels)"}},
        BadCase{"no height",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" viewBox=\"0 0 10 10\"/>",
                {1, "the root has no height (whole pixels)"}},
        BadCase{"width in percent",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"10\" "
                "viewBox=\"0 0 10 10\"/>",
                {1, "width=\"100%\" must be a whole number of pixels"}},
        BadCase{"viewBox of another size",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
                "viewBox=\"0 0 10 5\"/>",
                {1,
                 "viewBox=\"0 0 10 5\" must be \"0 0 20 10\": the same size as width and "
                 "height"}},
        BadCase{"viewBox moved",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                "viewBox=\"5 0 10 10\"/>",
                {1,
                 "viewBox=\"5 0 10 10\" must be \"0 0 10 10\": the same size as width and "
                 "height"}},
        BadCase{"no namespace",
                "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"/>",
                {1, "the root needs xmlns=\"http://www.w3.org/2000/svg\""}},
        BadCase{"xlink without its namespace",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                "viewBox=\"0 0 10 10\">" +
                    Gradient("") + "<linearGradient id=\"h\" xlink:href=\"#g\"/></svg>",
                {1, "xlink:href needs xmlns:xlink=\"http://www.w3.org/1999/xlink\" on the root"}},
        BadCase{"another root", "<g/>", {1, "the root element must be <svg>, not <g>"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    NotWellFormed, BadSvg,
    testing::Values(
        BadCase{"never closed", "<svg>\n<g>", {2, "<g> is never closed"}},
        BadCase{
            "closed by another", Svg("<g>\n</rect>"), {3, "</rect> closes <g> opened on line 2"}},
        BadCase{"unquoted", Svg("<rect width=9/>"), {2, "the value of width must be in quotes"}},
        BadCase{"no value", Svg("<rect width/>"), {2, "attribute width has no value"}},
        BadCase{
            "twice", Svg("<rect width=\"1\" width=\"2\"/>"), {2, "attribute width appears twice"}},
        BadCase{"run together",
                Svg("<rect width=\"1\"height=\"2\"/>"),
                {2, "attributes must be separated by white space"}},
        BadCase{"'<' in a value", Svg("<rect id=\"a<b\"/>"), {2, "'<' inside the value of id"}},
        BadCase{"empty", "", {1, "no root element"}},
        BadCase{"two roots", Svg("") + "<svg/>", {4, "a second root element <svg>"}},
        BadCase{"text after the root", Svg("") + "oops", {4, "text outside the root element"}},
        BadCase{"double dash",
                Svg("<!-- a -- b -->"),
                {2, "\"--\" inside a comment is not allowed in XML"}},
        BadCase{"endless comment", Svg("<!-- a"), {2, "a comment never ends"}},
        BadCase{"doctype",
                "<!DOCTYPE svg>" + Svg(""),
                {1, "<!DOCTYPE> and other declarations are not supported"}},
        BadCase{"CDATA",
                Svg("<![CDATA[x]]>"),
                {2, "CDATA sections are not supported: write plain attributes"}}),
    CaseName);

// The parameter is a body for Svg(), not a whole document. No name function is given, so these
// tests are numbered by GoogleTest.
class GoodSvg : public testing::TestWithParam<const char*> {};

TEST_P(GoodSvg, Passes) {
    // Comparing with an empty list, rather than asking empty(), makes a failure print the findings
    // that were not expected.
    EXPECT_EQ(CheckSvg(Svg(GetParam()), TestPalette()), std::vector<Finding>{}) << GetParam();
}

// Many of these are near twins of a bad case and mark where a rule stops. Colours match in upper
// case and in the short form, so #fff is white. On a group of two shapes fill-opacity passes where
// opacity fails, and opacity passes on a group of one shape or on a shape with just a fill or just
// an outline. Gradient h has no stops of its own but passes because it links to g above it. Plain
// numbers are accepted with userSpaceOnUse, and url() may have spaces inside.
INSTANTIATE_TEST_SUITE_P(
    Subset, GoodSvg,
    testing::Values(
        "<title>A ball</title><desc>Round and red.</desc>", "<!-- plain words only -->",
        "<rect x=\"2\" y=\"2\" width=\"96\" height=\"96\" rx=\"12\" fill=\"#FF6F61\" "
        "stroke=\"#4a2d57\" stroke-width=\"4\" stroke-linejoin=\"round\"/>",
        "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#fff\" fill-opacity=\"0.4\"/>",
        "<g fill-opacity=\"0.5\"><rect width=\"9\" height=\"9\"/><rect width=\"9\" "
        "height=\"9\"/></g>",
        "<g opacity=\"0.5\"><rect width=\"9\" height=\"9\" fill=\"#ffffff\"/></g>",
        "<rect width=\"9\" height=\"9\" fill=\"#ffffff\" opacity=\"0.5\"/>",
        "<rect width=\"9\" height=\"9\" fill=\"none\" stroke=\"#4a2d57\" opacity=\"0.5\"/>",
        "<g display=\"none\"><rect width=\"9\" height=\"9\"/></g>",
        "<polygon points=\"0,0 9,0 9,9\" fill=\"#8fd3ff\"/>",
        "<path d=\"M10 10 A 5 5 0 0 1 20 20 Q 30 10 40 20 Z\" transform=\"translate(2, 3) "
        "rotate(-4 50 50) scale(1.5)\"/>",
        "<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0%\" "
        "stop-color=\"#8fd3ff\"/><stop offset=\"100%\" stop-color=\"#ffffff\" "
        "stop-opacity=\"0.5\"/></linearGradient><rect width=\"9\" height=\"9\" "
        "fill=\"url(#g)\"/>",
        "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
        "x2=\"0\" y2=\"100\"><stop offset=\"0\" stop-color=\"#8fd3ff\"/><stop offset=\"1\" "
        "stop-color=\"#ffffff\"/></linearGradient><linearGradient id=\"h\" xlink:href=\"#g\" "
        "gradientTransform=\"rotate(90)\"/></defs><rect width=\"9\" height=\"9\" "
        "stroke=\"url(#h)\"/>",
        "<radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" "
        "stop-color=\"#8fd3ff\"/></radialGradient><circle r=\"5\" fill=\"url( #g )\"/>"));

TEST(SvgCheck, StopsAtTheFirstXmlErrorAndReportsEachOtherProblem) {
    // The rect is never closed, so </svg> meets it while it is still open. That is an XML error,
    // and the <use/> and the colour name must not be added to it.
    EXPECT_EQ(CheckSvg(Svg("<use/>\n<rect fill=\"orange\">"), TestPalette()).size(), 1u);
    const auto findings = CheckSvg(
        Svg("<use/>\n<text/>\n<rect width=\"9\" height=\"9\" fill=\"#000000\"/>"), TestPalette());
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[1].line, 3);
    EXPECT_EQ(findings[2].line, 4);
}

TEST(SvgCheck, AnyHexColourPassesWithoutAPalette) {
    // With no palette entries there is nothing to compare a hex colour with, so the membership
    // rule is off.
    EXPECT_TRUE(
        CheckSvg(Svg("<rect width=\"9\" height=\"9\" fill=\"#123456\"/>"), Palette{}).empty());
    // Colour names are refused because of how they are drawn, so this rule holds without a palette
    // too.
    EXPECT_FALSE(
        CheckSvg(Svg("<rect width=\"9\" height=\"9\" fill=\"blue\"/>"), Palette{}).empty());
}

}  // namespace
}  // namespace content_check
