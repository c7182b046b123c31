#pragma once
// Paints the UI canvases over the world in the SDL backend: every graphic in exactly the order
// GraphicsInDrawOrder gives (canvases by sorting order, then hierarchy), so what is hit on top is
// what shows on top.
//
// Each graphic is drawn through its rect transform (position, scale and rotation included), in
// its colour with its effective alpha (canvas groups included), clipped to the screen bounds of
// the rect masks above it:
//   Image     its sprite: simple (fitted when preserveAspect), sliced by the sprite's border
//             (kept at its art size in canvas units), or filled; without a sprite, a plain rect
//             in the colour.
//   RawImage  its texture (a sprite by name) through its uv window, repeating beyond 0..1.
//   SkeletonGraphic  each attachment of its posed skeleton, in slot order, turned and tinted
//             as its bone and slot say (the rect only places the rig's origin).
//   Text      its visible text (markup removed) in Quicksand, bold or regular, at its font size,
//             wrapped at spaces, aligned in its rect, with its outline. Glyphs are rasterised at
//             the size they show in window pixels and drawn on whole pixels when unrotated.
//
// Fonts are opened on first use; a missing one is logged once and its text skipped.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/font_cache.h"
#include "engine/backend/frame_cache.h"
#include "engine/backend/image_geometry.h"
#include "engine/backend/sdl_frame.h"
#include "engine/backend/text_layout.h"
#include "engine/backend/text_raster.h"
#include "engine/backend/text_textures.h"
#include "engine/core/math.h"
#include "engine/skeleton/skeleton_part.h"

namespace engine {

class Graphic;
class Image;
class RawImage;
class SkeletonGraphic;
class Text;

class SdlCanvasPainter final : public FramePainter {
public:
    SdlCanvasPainter() : SdlCanvasPainter(FontFiles::Installed()) {}
    explicit SdlCanvasPainter(FontFiles fonts);
    SdlCanvasPainter(const SdlCanvasPainter&) = delete;  // owns its text textures
    SdlCanvasPainter& operator=(const SdlCanvasPainter&) = delete;
    ~SdlCanvasPainter() override;

    void Paint(SdlFrame& frame, World& world) override;

    // The lines of text kept as textures (nullptr before the first paint).
    [[nodiscard]] const TextTextures* textTextures() const { return _texts.get(); }

private:
    // From a graphic's rect (canvas units from its top-left corner, y down) to the frame's
    // pixels.
    struct RectFrame {
        Affine2D toFrame;
        Vec2 size;            // of the rect, in canvas units
        float unitScale = 1;  // frame pixels per canvas unit (along the rect's height)
    };

    void DrawGraphic(SdlFrame& frame, const Graphic& graphic);
    void DrawImage(SdlFrame& frame, const Image& image, const RectFrame& rect);
    void DrawRawImage(SdlFrame& frame, const RawImage& image, const RectFrame& rect);
    void DrawText(SdlFrame& frame, const Text& text, const RectFrame& rect);
    void DrawSkeleton(SdlFrame& frame, const SkeletonGraphic& skeleton);
    // Queues the polygon's triangles for the next Flush.
    void AddPolygon(const UiPolygon& polygon, const RectFrame& rect, SDL_Color color);
    void AddQuad(const UiQuad& quad, const RectFrame& rect, SDL_Color color);
    // Draws what was queued from one texture (nullptr: plain colour) and empties the queue.
    void Flush(SdlFrame& frame, SDL_Texture* texture);
    // Sets the clip to the masks above the graphic; false when they leave nothing to draw in.
    bool ClipToMasks(SdlFrame& frame, const Graphic& graphic);

    // A label's lines are laid out once (in window pixels) and kept while it shows unchanged.
    struct LabelKey {
        std::string text;
        TextStyle::Key style;
        float width, height;
        int alignment;

        auto operator<=>(const LabelKey&) const = default;
    };

    FontCache _fonts;
    TextRasterizer _rasterizer{_fonts};
    std::unique_ptr<TextTextures> _texts;
    FrameCache<LabelKey, std::vector<TextLine>> _labels;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SkeletonPart> _parts;  // reused every frame
    SDL_Rect _callerClip{};
    bool _callerClipped = false;
};

}  // namespace engine
