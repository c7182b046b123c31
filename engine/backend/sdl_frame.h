#pragma once
// What a painter drawing into the SDL backend's frame gets, and how it joins the frame.
//
// Each frame the SDL backend:
//   1. clears the window: the view to the main camera's background colour, black bars (the
//      letterbox) around it,
//   2. draws the world's renderers (sprites, masks, lines) through the main camera,
//   3. calls every FramePainter in ascending order (UI canvases paint here, over the world),
//   4. presents.
//
// Coordinates: the renderer has a logical size of the reference view, kReferenceWidth x
// kReferenceHeight (SDL_RenderSetLogicalSize), so a painter draws in reference pixels: origin
// top-left, y down, the same space as Screen and the input's positions. SDL scales that to the
// window and letterboxes it; pixelScale (window pixels per reference pixel) lets text be
// rasterised at the size it really shows.
//
// A painter registers from its own .cpp in engine/backend, and every SdlBackend makes one of
// each once its renderer exists (destroying it before the renderer goes):
//
//   // sdl_canvas_painter.cpp
//   REGISTER_FRAME_PAINTER(SdlCanvasPainter, 100);
//
// The painter is default-constructible and gets the renderer in each Paint. It leaves the
// render target, viewport, clip rectangle and draw colour as it found them. The executable links
// engine_backend whole, so the registration is kept there; a test makes its painter itself and
// hands it to SdlBackend::AddPainter.

#include <memory>
#include <vector>

#include <SDL.h>

namespace engine {

class SpriteTextures;
class World;

inline constexpr int kReferenceWidth = 1280;
inline constexpr int kReferenceHeight = 720;

struct SdlFrame {
    SDL_Renderer* renderer = nullptr;
    // Sprites as textures: textures.Get(name, pixelWidth, pixelHeight) (sprite_textures.h);
    // sizes and nine-slice borders are Sprites::Find(name) (engine/render/sprite.h).
    SpriteTextures& textures;
    int width = kReferenceWidth;  // the logical size drawn in
    int height = kReferenceHeight;
    float pixelScale = 1;  // window pixels per reference pixel
};

class FramePainter {
public:
    virtual ~FramePainter() = default;
    // Draws over the world's sprites, every frame (and again for a screenshot).
    virtual void Paint(SdlFrame& frame, World& world) = 0;
};

class FramePainters {
public:
    using Factory = std::unique_ptr<FramePainter> (*)();
    // Adds a painter type; painters paint in ascending order, equal orders in registration order.
    static bool Register(int order, Factory make);
    // One of every registered painter, in painting order.
    [[nodiscard]] static std::vector<std::unique_ptr<FramePainter>> MakeAll();
};

}  // namespace engine

#define PLAYTOWN_PAINTER_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_PAINTER_CONCAT(a, b) PLAYTOWN_PAINTER_CONCAT_INNER(a, b)
#define REGISTER_FRAME_PAINTER(Type, order)                                                        \
    [[maybe_unused]] static const bool PLAYTOWN_PAINTER_CONCAT(s_registeredPainter, __LINE__) =    \
        ::engine::FramePainters::Register(order, []() -> std::unique_ptr<::engine::FramePainter> { \
            return std::make_unique<Type>();                                                       \
        })
