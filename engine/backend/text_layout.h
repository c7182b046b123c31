#pragma once
// Lines of a label placed inside its rectangle. Pure layout: widths come from a measuring
// function, so it runs (and is tested) without fonts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

struct TextLine {
    std::string text;
    Vec2 position;  // the top-left corner of the line's box: from the rectangle's top-left, y down
    float width = 0;
};

// The width of one line of text, in the units of the box.
using MeasureWidth = std::function<float(std::string_view line)>;

// Breaks text into lines at each '\n' and, where a line would be wider than the box, at the
// space before the word that does not fit (a word wider than the box keeps a line of its own and
// overflows it). The block of lines, lineHeight apart, sits at the alignment's side of the box;
// each line at its side too. Lines that do not fit in the box's height overflow it.
[[nodiscard]] std::vector<TextLine> LayOutText(std::string_view text, Vec2 boxSize,
                                               float lineHeight, Text::Alignment alignment,
                                               const MeasureWidth& measure);

}  // namespace engine
