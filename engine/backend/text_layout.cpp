/*
 * Breaks the text into paragraphs at each newline, wraps each one greedily word by word, then
 * places the finished lines. Placement has to wait for the wrapping, because the block's height
 * depends on the number of lines. The alignment is split into a horizontal and a vertical
 * fraction, and both go through the same formula.
 */
#include "engine/backend/text_layout.h"

namespace engine {
namespace {

// Where a block of `size` sits in `room`: 0 at the start, 0.5 centred, 1 at the end.
float Place(float room, float size, float side) {
    // Negative when the block is larger than the room: 140 in 100, centred, starts at -20 and
    // overflows both ends equally.
    return (room - size) * side;
}

float HorizontalSide(Text::Alignment alignment) {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return 0;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

float VerticalSide(Text::Alignment alignment) {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return 0;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

// Appends the lines of one paragraph (no '\n' in it), wrapped to maxWidth.
void WrapParagraph(std::string_view paragraph, float maxWidth, const MeasureWidth& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    bool started = false;  // a line can start with spaces, so emptiness is not the test
    size_t from = 0;
    while (true) {
        const size_t space = paragraph.find(' ', from);
        const std::string_view word = paragraph.substr(
            from, space == std::string_view::npos ? std::string_view::npos : space - from);
        std::string candidate = started ? line + ' ' + std::string(word) : std::string(word);
        // A first word that is too wide stays put, as breaking before it would only add an empty
        // line. Empty words come from repeated or trailing spaces and never cause a break.
        if (started && !word.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            candidate = std::string(word);
        }
        line = std::move(candidate);
        started = true;
        if (space == std::string_view::npos) break;
        from = space + 1;
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view text, Vec2 boxSize, float lineHeight,
                                 Text::Alignment alignment, const MeasureWidth& measure) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        const size_t end = text.find('\n', from);
        // With no newline left, npos serves as the count and takes the rest of the text.
        WrapParagraph(text.substr(from, end == std::string_view::npos ? end : end - from),
                      boxSize.x, measure, lines);
        if (end == std::string_view::npos) break;
        from = end + 1;
    }

    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Two lines of 20 in a box 100 high, centred vertically, start at 30 and 50.
    const float top = Place(boxSize.y, blockHeight, VerticalSide(alignment));
    const float side = HorizontalSide(alignment);
    std::vector<TextLine> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Measured before the string is moved out of the list.
        const float width = measure(lines[i]);
        out.push_back({std::move(lines[i]),
                       {Place(boxSize.x, width, side), top + lineHeight * static_cast<float>(i)},
                       width});
    }
    return out;
}

}  // namespace engine
