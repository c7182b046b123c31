#pragma once
// Just enough XML to check hand-written SVG: elements with their attributes, comments and text,
// each with its line. Reading stops at the first thing that is not well-formed and says why;
// entities are kept as written, since the rasteriser does not decode them either.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_check/finding.h"

namespace content_check {

struct XmlAttribute {
    std::string name;
    std::string value;
    int line = 1;
};

struct XmlElement {
    std::string name;
    int line = 1;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    // The first text inside it that is not white space, and where it starts.
    std::string text;
    int textLine = 0;

    [[nodiscard]] const XmlAttribute* Find(std::string_view attribute) const;
};

struct XmlComment {
    std::string text;
    int line = 1;
};

struct XmlDocument {
    std::optional<XmlElement> root;
    std::vector<XmlComment> comments;
    // Empty when the text is well-formed.
    std::vector<Finding> errors;
};

[[nodiscard]] XmlDocument ParseXml(std::string_view text);

}  // namespace content_check
