#pragma once
// The part of SVG that art may use: what SDL2_image 2.6 draws the way a browser does. Everything
// else it ignores or misreads, and these say how, so the artist knows what to write instead.

#include <optional>
#include <string>
#include <string_view>

namespace content_check {

enum class ElementKind { Root, Group, Defs, Note, Shape, Gradient, Stop };

// The kind of an element in the subset; nothing for one outside it. (<svg> is the Root kind
// wherever it stands; only the checker knows whether it is the root.)
[[nodiscard]] std::optional<ElementKind> KindOf(std::string_view element);

// Why an element outside the subset would draw wrong.
[[nodiscard]] std::string ElementProblem(std::string_view element);

// Why an attribute does not belong on an element of the subset, or nothing when it does.
[[nodiscard]] std::optional<std::string> AttributeProblem(ElementKind kind,
                                                          std::string_view element,
                                                          std::string_view attribute);

}  // namespace content_check
