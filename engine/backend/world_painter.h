#pragma once
// Paints the world through the main camera: the window cleared (black bars around the view,
// the view in the camera's background colour), then every renderer of the draw list (draw_list.h)
// in order: sprites from their textures (rotation, flips, tint and alpha), lines as triangles,
// masked sprites through their masks.
//
// Masks (SDL_Renderer has no stencil): a run of consecutive masked sprites with the same
// interaction and the same masks is one pass. Its sprites are drawn into a transparent target
// texture, the masks into a second one; the masks' alpha then multiplies the sprites' target
// (kept for VisibleInsideMask, its complement for VisibleOutsideMask) and the result is laid on
// the frame premultiplied. Targets cover only the pass's part of the screen: the masks' bounds
// inside, the sprites' outside. Renderers without custom blend modes (the software one) draw
// masked sprites unmasked, with one log line.
//
// Renderers outside the camera's view or clip planes are skipped. Without a camera the view is
// black and nothing is drawn.

#include <vector>

#include <SDL.h>

#include "engine/backend/draw_list.h"
#include "engine/backend/sdl_frame.h"

namespace engine {

class Camera;
class SpriteMask;

class WorldPainter final : public FramePainter {
public:
    WorldPainter() = default;
    WorldPainter(const WorldPainter&) = delete;  // owns its mask targets
    WorldPainter& operator=(const WorldPainter&) = delete;
    ~WorldPainter() override;

    void Paint(SdlFrame& frame, World& world) override;

    // Frees the mask targets (the renderer is going, or lost its textures).
    void ReleaseTargets();

private:
    // From world points to pixels of what is drawn into: the frame (in reference pixels) or a
    // mask pass's target (its own pixels, from the pass's top-left corner).
    struct PixelMap {
        const Camera* camera = nullptr;
        Vec2 origin;      // reference pixel at the target's top-left corner
        float scale = 1;  // target pixels per reference pixel
        [[nodiscard]] Vec2 Apply(Vec3 world) const;
    };
    struct Mask {
        const SpriteMask* mask;
        SpritePose pose;
        Rect worldRect;
    };
    using MaskSet = std::vector<int>;  // indices into _masks

    // The window to black bars around the view, and the view to the background.
    void Clear(SdlFrame& frame, SDL_Color background);
    void CollectMasks(World& world);
    [[nodiscard]] MaskSet MasksAffecting(int sortingOrder) const;
    void Draw(SdlFrame& frame, const engine::DrawItem& item, const PixelMap& map);
    void DrawSprite(SdlFrame& frame, const std::string& sprite, const SpritePose& pose, Color color,
                    const PixelMap& map);
    void DrawLine(SdlFrame& frame, const engine::DrawItem& item, const PixelMap& map);
    // Draws items[first, last): masked sprites with the same interaction and masks.
    void DrawMaskedRun(SdlFrame& frame, const std::vector<engine::DrawItem>& items, size_t first,
                       size_t last, const MaskSet& masks, const PixelMap& screen);
    [[nodiscard]] bool EnsureTargets(SdlFrame& frame);

    std::vector<Mask> _masks;
    SDL_Texture* _maskTarget = nullptr;
    SDL_Texture* _contentTarget = nullptr;
    int _targetWidth = 0;
    int _targetHeight = 0;
    bool _masksUnsupported = false;  // logged once
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace engine
