/*
 * Draws one frame of the world by walking the draw list in order. Paint clears the window, gathers
 * the frame's masks into `_masks`, then passes visible items to Draw or groups masked ones for
 * DrawMaskedRun. Positions go through a PixelMap, so the same sprite and line code serves both the
 * frame and the offscreen targets. Those two targets are kept between frames and replaced by
 * EnsureTargets when the window outgrows them. MaskSet values index `_masks`, so they hold only
 * until the next CollectMasks.
 */
#include "engine/backend/world_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/rect_bounds.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(math::Clamp01(value) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Touching edges count as overlap, so a rectangle with zero width or height can still pass.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Unlike Overlaps, this needs a positive area: rectangles that only touch give nullopt.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// A world rectangle on the screen, in reference pixels (the camera does not rotate).
Rect ScreenRect(const Camera& camera, const Rect& world) {
    // The two corners may swap order on an axis when projected, so the result is rebuilt from
    // minimums and absolute differences.
    const Vec2 a = camera.WorldToScreen(Vec3(world.min()));
    const Vec2 b = camera.WorldToScreen(Vec3(world.max()));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Colour and alpha scaled by the source's alpha: what sits in a pass's target after sprites are
// blended over transparent black, so it is laid on the frame without multiplying again.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// The destination times the mask's alpha, or times its complement.
const SDL_BlendMode kKeepInside = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
    SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
const SDL_BlendMode kKeepOutside = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

}  // namespace

// With origin (100, 50) and scale 2, a point at reference pixel (110, 60) lands on target pixel
// (20, 20).
Vec2 WorldPainter::PixelMap::Apply(Vec3 world) const {
    return (camera->WorldToScreen(world) - origin) * scale;
}

// SDL_DestroyRenderer frees its textures itself, so the targets must be released before the
// renderer goes.
WorldPainter::~WorldPainter() {
    ReleaseTargets();
}

// Nulling the pointers allows repeated calls and makes EnsureTargets build new targets.
// `_masksUnsupported` keeps its value.
void WorldPainter::ReleaseTargets() {
    if (_maskTarget) SDL_DestroyTexture(_maskTarget);
    if (_contentTarget) SDL_DestroyTexture(_contentTarget);
    _maskTarget = _contentTarget = nullptr;
    _targetWidth = _targetHeight = 0;
}

void WorldPainter::Paint(SdlFrame& frame, World& world) {
    const Camera* camera = Camera::main();
    Clear(frame, camera ? ToSdl(camera->backgroundColor()) : SDL_Color{0, 0, 0, 255});
    if (!camera) return;

    CollectMasks(world);
    const std::vector<engine::DrawItem> items = CollectDrawList(world);
    const Rect view = camera->visibleWorldRect();
    // Origin zero and scale 1 leave the camera's reference pixels unchanged.
    const PixelMap screen{camera, {0, 0}, 1};
    for (size_t i = 0; i < items.size();) {
        const engine::DrawItem& item = items[i];
        if (item.kind == DrawItem::Kind::Nothing || !camera->IsWithinClipPlanes(item.worldZ) ||
            !Overlaps(item.worldRect, view)) {
            ++i;
            continue;
        }
        if (item.maskInteraction == SpriteMaskInteraction::None) {
            Draw(frame, item, screen);
            ++i;
            continue;
        }
        // A run of masked sprites with the same interaction and the same masks: one pass.
        const MaskSet masks = MasksAffecting(item.sortingOrder);
        size_t end = i + 1;
        // Only neighbours join a run, which preserves the draw order. The view is not tested here:
        // an offscreen sprite may join, and the pass is cut to the frame later. Clip planes are
        // tested, since DrawMaskedRun does not check them.
        while (end < items.size() && items[end].kind == DrawItem::Kind::Sprite &&
               items[end].maskInteraction == item.maskInteraction &&
               camera->IsWithinClipPlanes(items[end].worldZ) &&
               MasksAffecting(items[end].sortingOrder) == masks)
            ++end;
        DrawMaskedRun(frame, items, i, end, masks, screen);
        i = end;
    }
}

void WorldPainter::Clear(SdlFrame& frame, SDL_Color background) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(frame.renderer, &width, &height);
    // Cross-multiplying compares the aspect ratios without division: a 1920x1080 window and a
    // 960x540 view both give 1036800.
    SDL_Renderer* r = frame.renderer;
    // A window of the view's own shape is one clear; another has black bars around the view.
    if (width * frame.height == height * frame.width) {
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 255);
        SDL_RenderClear(r);
        return;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 255);
    // A null rectangle fills the current viewport only, while SDL_RenderClear above ignores the
    // viewport and reaches the bars too.
    SDL_RenderFillRect(r, nullptr);
}

// Rebuilt on each Paint, because the entries hold plain pointers to the mask components. Pose and
// bounds are taken once here and reused by every run of the frame.
void WorldPainter::CollectMasks(World& world) {
    _masks.clear();
    for (const SpriteMask* mask : world.FindComponents<SpriteMask>()) {
        if (!mask->enabled() || mask->spriteName().empty()) continue;
        const SpritePose pose = mask->pose();
        _masks.push_back({mask, pose, pose.Bounds()});
    }
}

// Indices are added in ascending order, so comparing two vectors with == tells whether they name
// the same masks.
WorldPainter::MaskSet WorldPainter::MasksAffecting(int sortingOrder) const {
    MaskSet set;
    for (size_t m = 0; m < _masks.size(); ++m)
        if (_masks[m].mask->Affects(sortingOrder)) set.push_back(static_cast<int>(m));
    return set;
}

void WorldPainter::Draw(SdlFrame& frame, const engine::DrawItem& item, const PixelMap& map) {
    if (item.kind == DrawItem::Kind::Sprite) {
        DrawSprite(frame, item.sprite, item.pose, item.color, map);
    } else if (item.kind == DrawItem::Kind::Line) {
        DrawLine(frame, item, map);
    }
}

void WorldPainter::DrawSprite(SdlFrame& frame, const std::string& sprite, const SpritePose& pose,
                              Color color, const PixelMap& map) {
    // Target pixels per world unit: at 100 pixels per unit and scale 2, a sprite 2 units wide is
    // 400 pixels wide.
    const float unit = map.camera->pixelsPerUnit() * map.scale;
    const float w = pose.size.x * unit, h = pose.size.y * unit;
    // Sprites under a quarter pixel on either side, or fully transparent, are dropped before a
    // texture is requested.
    if (w < 0.25f || h < 0.25f || color.a <= 0) return;
    // Rasterised for the pixels it covers on the window, whatever it is drawn into.
    const float toWindow = frame.pixelScale / map.scale;
    const SpriteTexture texture = frame.textures.Get(sprite, w * toWindow, h * toWindow);
    if (!texture.texture) return;
    const Vec2 pivot = map.Apply(Vec3(pose.position));
    // The pose's pivot counts y from the bottom and SDL from the top, hence 1 - y: with pivot y
    // 0.25 and height 100, the top edge sits 75 pixels above the pivot point.
    const SDL_FRect dst{pivot.x - pose.pivot.x * w, pivot.y - (1 - pose.pivot.y) * h, w, h};
    const SDL_FPoint center{pose.pivot.x * w, (1 - pose.pivot.y) * h};
    const SDL_Color tint = ToSdl(color);
    // Colour and alpha modulation stay on the texture after a draw, so both are set each time.
    SDL_SetTextureColorMod(texture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.texture, tint.a);
    const int flip = (pose.flipX ? SDL_FLIP_HORIZONTAL : 0) | (pose.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive degrees; the minus sign makes positive pose rotations turn
    // counter-clockwise.
    SDL_RenderCopyExF(frame.renderer, texture.texture, nullptr, &dst, -pose.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void WorldPainter::DrawLine(SdlFrame& frame, const engine::DrawItem& item, const PixelMap& map) {
    const SDL_Color color = ToSdl(item.color);
    // The member vector is cleared rather than recreated, so its memory is reused from line to
    // line.
    _vertices.clear();
    for (const Vec2& p : item.lineTriangles) {
        const Vec2 at = map.Apply(Vec3(p));
        _vertices.push_back({{at.x, at.y}, color, {0, 0}});
    }
    // Geometry without a texture uses the renderer's draw blend mode, which the clearing code may
    // have left at NONE.
    SDL_SetRenderDrawBlendMode(frame.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(frame.renderer, nullptr, _vertices.data(),
                       static_cast<int>(_vertices.size()), nullptr, 0);
}

// Renders the run into the content target, multiplies it by the mask target, then copies the
// result to the frame. The caller guarantees a non-empty range.
void WorldPainter::DrawMaskedRun(SdlFrame& frame, const std::vector<engine::DrawItem>& items,
                                 size_t first, size_t last, const MaskSet& masks,
                                 const PixelMap& screen) {
    const bool inside = items[first].maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        // Nothing masks them: inside shows nothing, outside everything.
        if (!inside)
            for (size_t i = first; i < last; ++i)
                Draw(frame, items[i], screen);
        return;
    }
    // Without targets the run is drawn as if it had no masks.
    if (!EnsureTargets(frame)) {
        for (size_t i = first; i < last; ++i)
            Draw(frame, items[i], screen);
        return;
    }

    // The pass covers where its result can show, snapped out to whole window pixels.
    const Camera& camera = *screen.camera;
    std::optional<Rect> area;
    if (inside) {
        for (int m : masks) {
            const Rect r = ScreenRect(camera, _masks[static_cast<size_t>(m)].worldRect);
            area = area ? Union(*area, r) : r;
        }
    } else {
        for (size_t i = first; i < last; ++i) {
            const Rect r = ScreenRect(camera, items[i].worldRect);
            area = area ? Union(*area, r) : r;
        }
    }
    // `area` holds a value here: the masks are not empty when inside, and the run has at least one
    // item otherwise.
    area = Intersection(*area,
                        {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
    if (!area) return;
    const float s = frame.pixelScale;
    // With s = 1.5, an area from x 10.5 to 30.5 spans 15.75 to 45.75 window pixels, so x0 is 15
    // and pw is 46 - 15 = 31.
    const int x0 = static_cast<int>(std::floor(area->x * s));
    const int y0 = static_cast<int>(std::floor(area->y * s));
    const int pw =
        std::min(static_cast<int>(std::ceil((area->x + area->width) * s)) - x0, _targetWidth);
    const int ph =
        std::min(static_cast<int>(std::ceil((area->y + area->height) * s)) - y0, _targetHeight);
    if (pw <= 0 || ph <= 0) return;
    // One target pixel equals one window pixel, and the pass's corner maps to (0, 0).
    const PixelMap target{&camera, {x0 / s, y0 / s}, s};
    const SDL_Rect pass{0, 0, pw, ph};
    SDL_Renderer* r = frame.renderer;
    // Blending is off so that the zeros replace old content. Only `pass` is cleared; pixels beyond
    // it may be stale, but the copies below read `pass` alone.
    const auto clear = [&](SDL_Texture* texture) {
        SDL_SetRenderTarget(r, texture);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderFillRect(r, &pass);
    };

    // The masks' region, their alphas added up.
    clear(_maskTarget);
    for (int m : masks) {
        const Mask& mask = _masks[static_cast<size_t>(m)];
        DrawSprite(frame, mask.mask->spriteName(), mask.pose, Color::White(), target);
    }
    // The sprites, then only what the masks keep of them.
    clear(_contentTarget);
    for (size_t i = first; i < last; ++i)
        Draw(frame, items[i], target);
    // SDL_RenderCopy blends by the source texture's mode, so the mask carries the rule that scales
    // the content target beneath it.
    SDL_SetTextureBlendMode(_maskTarget, inside ? kKeepInside : kKeepOutside);
    SDL_RenderCopy(r, _maskTarget, &pass, &pass);

    // The content target must stop being the render target before it can be copied from.
    SDL_SetRenderTarget(r, nullptr);
    // Dividing by s turns window pixels back into reference pixels: x0 = 15 at s = 1.5 starts at
    // 10.
    const SDL_FRect onFrame{x0 / s, y0 / s, pw / s, ph / s};
    SDL_RenderCopyF(r, _contentTarget, &pass, &onFrame);
}

// Must run while the window is the render target, because SDL reports the output size of the
// current target. Larger targets are kept when the window shrinks.
bool WorldPainter::EnsureTargets(SdlFrame& frame) {
    if (_masksUnsupported) return false;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(frame.renderer, &width, &height);
    if (_maskTarget && width <= _targetWidth && height <= _targetHeight) return true;
    ReleaseTargets();
    const auto make = [&] {
        return SDL_CreateTexture(frame.renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    };
    _maskTarget = make();
    _contentTarget = make();
    // Setting the blend modes also tests for support, as SDL returns non-zero for a mode the
    // renderer cannot do.
    const bool ok = _maskTarget && _contentTarget &&
                    SDL_SetTextureBlendMode(_maskTarget, kKeepInside) == 0 &&
                    SDL_SetTextureBlendMode(_contentTarget, kPremultiplied) == 0;
    if (!ok) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(frame.renderer, &info);
        Log::Warning(std::string("sprite masks need target textures and custom blend modes, which "
                                 "the ") +
                     info.name + " renderer lacks: masked sprites are drawn unmasked");
        // One of the two textures may exist even on failure. The flag then makes later calls
        // return at once, so the warning is not repeated.
        ReleaseTargets();
        _masksUnsupported = true;
        return false;
    }
    _targetWidth = width;
    _targetHeight = height;
    return true;
}

}  // namespace engine
