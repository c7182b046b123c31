#pragma once
// One line of text drawn into an SDL surface with SDL2_ttf, in the game's face with glyphs it
// lacks taken from the fallback face, coloured, with an optional outline.

#include <cstdint>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/backend/font_cache.h"
#include "engine/core/math.h"

namespace engine {

struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    int pixelSize = 32;
    Color color = Color::White();  // the alpha is left for drawing to apply
    Color outlineColor{0, 0, 0, 1};
    int outlinePixels = 0;  // 0, or an outline colour without alpha, draws no outline

    [[nodiscard]] bool hasOutline() const { return outlinePixels > 0 && outlineColor.a > 0; }

    // What tells rasters apart: colours in bytes, the fill's alpha left out, no outline values
    // when none is drawn.
    struct Key {
        int weight;
        int pixelSize;
        uint32_t color;
        uint32_t outlineColor;
        int outlinePixels;

        auto operator<=>(const Key&) const = default;
    };
    [[nodiscard]] Key key() const;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class TextRasterizer {
public:
    explicit TextRasterizer(FontCache& fonts) : _fonts(fonts) {}

    // The advance width of a line in pixels (its outline not counted); 0 without a font.
    [[nodiscard]] int MeasureLine(std::string_view line, const TextStyle& style);
    // Pixels from one line's top to the next one's; 0 without a font.
    [[nodiscard]] int LineHeight(const TextStyle& style);
    // The line in ARGB8888 with straight alpha: the fill over the outline, the outline's width
    // of margin on every side, the line's top at the margin. nullptr for an empty line or when
    // no font can draw it.
    [[nodiscard]] SurfacePtr Rasterize(std::string_view line, const TextStyle& style);

    [[nodiscard]] FontCache& fonts() const { return _fonts; }

private:
    FontCache& _fonts;
};

}  // namespace engine
