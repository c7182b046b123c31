/*
 * Draws a line by splitting it into runs that share a face, rendering each run to its own surface,
 * and compositing those onto one transparent surface. Measuring uses the same split and the same
 * advances, so measured widths agree with where the runs are placed. Fonts come from the cache for
 * each call, once without an outline for metrics and fill, and again with one when an outline is
 * drawn.
 */
#include "engine/backend/text_raster.h"

#include <algorithm>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace engine {
namespace {

// Decodes the UTF-8 character at i and steps past it; a malformed byte is one character.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a character,
    // such as a stray continuation byte.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // Also catches a character cut off by the end of the string, before its missing bytes are
    // read.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload, 5 bits for length 2. For C3 A9 that is 3, and the
    // loop makes it 3 * 64 + 0x29 = 0xE9.
    uint32_t codepoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next >> 6) != 0x2) {
            // Steps past the lead byte only, since the byte that broke the sequence may start a
            // character of its own.
            ++i;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    i += length;
    return codepoint;
}

struct Faces {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;

    [[nodiscard]] bool any() const { return primary || fallback; }
    [[nodiscard]] TTF_Font* Of(FontFace face) const {
        return face == FontFace::Primary ? primary : fallback;
    }
};

Faces FacesFor(FontCache& fonts, const TextStyle& style, int outlinePixels) {
    return {fonts.Get(FontFace::Primary, style.weight, style.pixelSize, outlinePixels),
            fonts.Get(FontFace::Fallback, style.weight, style.pixelSize, outlinePixels)};
}

// The game's face where it has the glyph, else the fallback where that has it, else whichever
// face there is (drawing its missing-glyph box).
FontFace FaceFor(uint32_t codepoint, const Faces& faces) {
    if (faces.primary && TTF_GlyphIsProvided32(faces.primary, codepoint)) return FontFace::Primary;
    if (faces.fallback && TTF_GlyphIsProvided32(faces.fallback, codepoint))
        return FontFace::Fallback;
    // Callers check any() first, so the face chosen here has a font behind it.
    return faces.primary ? FontFace::Primary : FontFace::Fallback;
}

// A stretch of a line drawn from one face.
struct Run {
    FontFace face;
    std::string text;
};

// Copies the original bytes, malformed ones included, so the runs joined together give the line
// back. Two letters from the primary face, one glyph from the fallback and another primary letter
// make three runs.
std::vector<Run> SplitRuns(std::string_view line, const Faces& faces) {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < line.size()) {
        const size_t start = i;
        const FontFace face = FaceFor(NextCodepoint(line, i), faces);
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text.append(line.substr(start, i - start));
    }
    return runs;
}

int Advance(TTF_Font* font, const std::string& text) {
    int width = 0;
    // A run that cannot be measured counts as zero wide instead of failing the whole line.
    if (TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

Uint8 ToByte(float channel) {
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128.
    return static_cast<Uint8>(math::Clamp01(channel) * 255.0f + 0.5f);
}

// The text in an opaque colour, coverage in alpha, as ARGB8888; nullptr when nothing shows.
SurfacePtr Render(TTF_Font* font, const std::string& text, Color color) {
    // The colour's own alpha is ignored here; for an outline, Rasterize applies it later while
    // blending.
    const SDL_Color fg{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), fg));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Composites src over dst at (x, y) with straight (not premultiplied) alpha, src's alpha scaled
// by alphaScale. SDL's own blit is only right over opaque pixels; a line starts transparent.
void BlendOver(SDL_Surface& dst, SDL_Surface& src, int x, int y, float alphaScale) {
    SDL_LockSurface(&dst);
    SDL_LockSurface(&src);
    // Clips to the overlap of both surfaces: at x = -3 the first three source columns are skipped,
    // so no write lands outside dst.
    const int fromX = std::max(0, -x), toX = std::min(src.w, dst.w - x);
    const int fromY = std::max(0, -y), toY = std::min(src.h, dst.h - y);
    for (int row = fromY; row < toY; ++row) {
        // Rows are found through the pitch, in bytes, because a surface may pad its rows.
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src.pixels) + row * src.pitch);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + (row + y) * dst.pitch);
        for (int col = fromX; col < toX; ++col) {
            const Uint32 s = in[col];
            Uint32& d = out[col + x];
            const float sa = static_cast<float>(s >> 24) / 255.0f * alphaScale;
            // Besides saving work, this keeps oa above zero for the division below.
            if (sa <= 0) continue;
            const float da = static_cast<float>(d >> 24) / 255.0f;
            // Half-opaque white over half-opaque black gives alpha 0.75 and a channel of 255 * 0.5
            // / 0.75 = 170.
            const float oa = sa + da * (1 - sa);
            auto channel = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF);
                const float dc = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<Uint32>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
            };
            d = static_cast<Uint32>(oa * 255.0f + 0.5f) << 24 | channel(16) << 16 |
                channel(8) << 8 | channel(0);
        }
    }
    SDL_UnlockSurface(&src);
    SDL_UnlockSurface(&dst);
}

uint32_t Pack(Color c, bool withAlpha) {
    return uint32_t{ToByte(c.r)} << 24 | uint32_t{ToByte(c.g)} << 16 | uint32_t{ToByte(c.b)} << 8 |
           (withAlpha ? ToByte(c.a) : 0);
}

}  // namespace

TextStyle::Key TextStyle::key() const {
    // Outline values are zeroed when no outline is drawn, so styles that look the same get equal
    // keys even if their unused outline colours differ.
    const bool outline = hasOutline();
    return {static_cast<int>(weight), pixelSize, Pack(color, false),
            outline ? Pack(outlineColor, true) : 0, outline ? outlinePixels : 0};
}

int TextRasterizer::MeasureLine(std::string_view line, const TextStyle& style) {
    // Metrics come from the fonts without an outline, so turning one on does not change a line's
    // width.
    const Faces faces = FacesFor(_fonts, style, 0);
    if (!faces.any()) return 0;
    int width = 0;
    for (const Run& run : SplitRuns(line, faces))
        width += Advance(faces.Of(run.face), run.text);
    return width;
}

int TextRasterizer::LineHeight(const TextStyle& style) {
    const Faces faces = FacesFor(_fonts, style, 0);
    if (!faces.any()) return 0;
    // The primary face sets the spacing even for lines that use fallback glyphs, so it does not
    // vary with the text.
    return TTF_FontLineSkip(faces.primary ? faces.primary : faces.fallback);
}

SurfacePtr TextRasterizer::Rasterize(std::string_view line, const TextStyle& style) {
    const Faces faces = FacesFor(_fonts, style, 0);
    if (line.empty() || !faces.any()) return nullptr;
    const std::vector<Run> runs = SplitRuns(line, faces);

    // Each run on a baseline shared by the line's faces.
    int baseline = 0;
    // The largest ascent wins: with 30 and 24, the run with the smaller ascent is placed 6 pixels
    // lower and both share a baseline.
    for (const Run& run : runs)
        baseline = std::max(baseline, TTF_FontAscent(faces.Of(run.face)));
    struct Piece {
        // Points into runs, which must not change while pieces are in use.
        const Run* run;
        SurfacePtr fill;
        int x, y;
    };
    std::vector<Piece> pieces;
    int advance = 0, width = 0, height = 0;
    for (const Run& run : runs) {
        TTF_Font* font = faces.Of(run.face);
        if (SurfacePtr fill = Render(font, run.text, style.color)) {
            const int y = baseline - TTF_FontAscent(font);
            // A rendered surface can be wider than its advance, so the width follows whichever
            // reaches further.
            width = std::max(width, advance + fill->w);
            height = std::max(height, y + fill->h);
            pieces.push_back({&run, std::move(fill), advance, y});
        }
        // Applied even when nothing was rendered, so later runs keep their places.
        advance += Advance(font, run.text);
    }
    width = std::max(width, advance);
    if (pieces.empty() || width <= 0 || height <= 0) return nullptr;

    // The outline first, the fill over it, both inside a margin of the outline's width.
    const int margin = style.hasOutline() ? style.outlinePixels : 0;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width + 2 * margin, height + 2 * margin, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // Fully transparent, which BlendOver counts on when the first pixels land.
    SDL_FillRect(out.get(), nullptr, 0);
    if (margin > 0) {
        const Faces outlined = FacesFor(_fonts, style, margin);
        // All edges go down before any fill, so one run's outline cannot cover its neighbour's
        // letters. If the outlined font is missing, the run keeps its fill and just loses its
        // edge.
        for (const Piece& piece : pieces) {
            TTF_Font* font = outlined.Of(piece.run->face);
            // An outlined glyph sits `margin` further right and down in its own surface.
            if (SurfacePtr edge =
                    font ? Render(font, piece.run->text, style.outlineColor) : nullptr)
                BlendOver(*out, *edge, piece.x, piece.y, style.outlineColor.a);
        }
    }
    for (const Piece& piece : pieces)
        BlendOver(*out, *piece.fill, piece.x + margin, piece.y + margin, 1);
    return out;
}

}  // namespace engine
