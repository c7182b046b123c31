#pragma once
// A UI label: a string with its font size, alignment, weight and outline. The presentation layer
// lays out and draws the glyphs.
//
// With richText on, the markup tags <b>, <i>, <size=N> and <color=C> (and their closing tags)
// style parts of the string; any other text between angle brackets shows as written.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // In canvas units.
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    [[nodiscard]] Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    [[nodiscard]] bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    // An outline of outlineWidth canvas units around the glyphs; 0 draws none.
    [[nodiscard]] Color outlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    [[nodiscard]] float outlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    [[nodiscard]] bool richText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

    // The characters that show: the string without its markup tags when richText is on.
    [[nodiscard]] std::string visibleText() const;

private:
    std::string _text;
    int _fontSize = 32;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _bold = false;
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;
    bool _richText = false;
};

}  // namespace engine
