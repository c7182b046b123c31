/*
 * Turns UI graphics into coloured or textured triangles for the SDL renderer, clipped to the rect
 * masks around them. Paint saves the renderer's clip and blend mode, passes the graphics one by
 * one to DrawGraphic, then restores that state. DrawGraphic builds an affine map from the rect to
 * the frame, and the method for the graphic's type queues polygons in rect units through it;
 * skeletons bypass the map and use their posed corners. All of them share one vertex and index
 * queue, which must be flushed before the texture or clip changes.
 */
#include "engine/backend/sdl_canvas_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/backend/sprite_textures.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_order.h"

namespace engine {
namespace {

// After the world's renderers (the world painter paints first).
REGISTER_FRAME_PAINTER(SdlCanvasPainter, 100);

// Clamping first keeps an out-of-range channel from wrapping in the cast; 0.5 gives 127.5, which
// rounds to 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(math::Clamp01(channel) * 255.0f));
}

// Alpha comes separately so that a caller can pass the effective alpha in place of the colour's
// own.
SDL_Color VertexColor(Color rgb, float alpha) {
    return {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(alpha)};
}

// Rectangles that only share an edge count as disjoint: spans 0..100 and 100..150 give lo = hi =
// 100, so the result is nullopt, never a rectangle of zero size.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The whole pixels a rectangle touches.
SDL_Rect Covering(const Rect& r) {
    // The size is measured from the floored corner to the raised far edge, not by rounding the
    // width up: a span from 10.6 to 13.4 gives x = 10 and width 4, where rounding up its width of
    // 2.8 would lose the last pixel.
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    return {x, y, static_cast<int>(std::ceil(r.max().x)) - x,
            static_cast<int>(std::ceil(r.max().y)) - y};
}

Rect FromSdl(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

}  // namespace

// _rasterizer is initialised from _fonts, so _fonts must stay declared before it.
SdlCanvasPainter::SdlCanvasPainter(FontFiles fonts) : _fonts(std::move(fonts)) {}

SdlCanvasPainter::~SdlCanvasPainter() = default;

void SdlCanvasPainter::Paint(SdlFrame& frame, World& world) {
    // A painter lives and dies with one backend's renderer, so its textures belong to it.
    if (!_texts) _texts = std::make_unique<TextTextures>(frame.renderer, _rasterizer);
    // ClipToMasks replaces the clip for each graphic, so the caller's is kept both to restore at
    // the end and as the outer limit that every mask is intersected with.
    _callerClipped = SDL_RenderIsClipEnabled(frame.renderer) == SDL_TRUE;
    if (_callerClipped) SDL_RenderGetClipRect(frame.renderer, &_callerClip);
    SDL_BlendMode callerBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(frame.renderer, &callerBlend);
    // Plain-colour geometry blends by the draw blend mode.
    SDL_SetRenderDrawBlendMode(frame.renderer, SDL_BLENDMODE_BLEND);

    for (const Graphic* graphic : GraphicsInDrawOrder(world))
        DrawGraphic(frame, *graphic);

    SDL_RenderSetClipRect(frame.renderer, _callerClipped ? &_callerClip : nullptr);
    SDL_SetRenderDrawBlendMode(frame.renderer, callerBlend);
    // The caches are told of the frame's end only after the last graphic, because DrawText looks
    // up its lines and textures during the loop.
    _texts->EndFrame();
    _labels.EndFrame();
    _fonts.EndFrame();
}

void SdlCanvasPainter::DrawGraphic(SdlFrame& frame, const Graphic& graphic) {
    if (graphic.effectiveAlpha() <= 0) return;
    // A skeleton's parts are placed by its bones, not by its rect.
    if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(&graphic)) {
        if (ClipToMasks(frame, graphic)) DrawSkeleton(frame, *skeleton);
        return;
    }
    const RectTransform& rectTransform = graphic.rectTransform();
    // The layout must be updated before rect() is read, since everything below is computed from
    // that rectangle.
    rectTransform.UpdateLayout();
    const Rect r = rectTransform.rect();
    const Affine2D& toWorld = graphic.node().transform().localToWorld();
    // Three points fix the map from the rect's top-left frame (y down) to screen pixels.
    auto at = [&](Vec2 q) {
        // The rect's own y points up, so its top edge is r.y + r.height and q.y is subtracted:
        // with x = -50, y = -20 and height 40, q = (0, 0) becomes (-50, 20).
        return Canvas::WorldToScreen(toWorld.Apply({r.x + q.x, r.y + r.height - q.y}));
    };
    const Vec2 origin = at({0, 0}), right = at({1, 0}) - origin, down = at({0, 1}) - origin;
    const RectFrame rect{
        {right.x, right.y, down.x, down.y, origin.x, origin.y}, {r.width, r.height}, down.Length()};
    // This is the determinant of the map; fabs lets mirrored rects through. Passing the test also
    // means that an unrotated map has non-zero a and d, which DrawText divides by.
    if (std::fabs(right.x * down.y - right.y * down.x) < 1e-12f) return;  // scaled to nothing
    if (!ClipToMasks(frame, graphic)) return;

    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        DrawImage(frame, *image, rect);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
        DrawRawImage(frame, *raw, rect);
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        DrawText(frame, *text, rect);
}

void SdlCanvasPainter::DrawImage(SdlFrame& frame, const Image& image, const RectFrame& rect) {
    const SDL_Color color = VertexColor(image.color(), image.effectiveAlpha());
    const Sprite* sprite = image.sprite().empty() ? nullptr : &Sprites::Find(image.sprite());
    const float outputScale = rect.unitScale * frame.pixelScale;

    if (sprite && image.type() == Image::Type::Sliced) {
        // Rasterised at the art's own size as it shows, so the borders keep their pixels.
        const SpriteTexture texture = frame.textures.Get(sprite->name, sprite->size.x * outputScale,
                                                         sprite->size.y * outputScale);
        // Flushing with a null texture would paint plain-colour quads, so a sprite that yields no
        // texture has to leave here.
        if (!texture.texture) return;
        const SpriteBorder& b = sprite->border;
        // The borders are needed twice: in texture pixels to cut the source and in canvas units to
        // place the result. A sprite 100 wide in a texture 200 wide has kx = 2, so a left border
        // of 10 cuts at pixel 20 but still covers 10 units.
        const float kx = static_cast<float>(texture.width) / sprite->size.x;
        const float ky = static_cast<float>(texture.height) / sprite->size.y;
        const Vec2 textureSize{static_cast<float>(texture.width),
                               static_cast<float>(texture.height)};
        for (const UiQuad& quad :
             NineSlice(textureSize, {b.left * kx, b.top * ky, b.right * kx, b.bottom * ky},
                       rect.size, {b.left, b.top, b.right, b.bottom}))
            AddQuad(quad, rect, color);
        Flush(frame, texture.texture);
        return;
    }

    // The sprite's aspect fitted inside the rect, or the whole rect.
    const Rect area = sprite && image.preserveAspect() ? FitAspect(rect.size, sprite->size)
                                                       : Rect{0, 0, rect.size.x, rect.size.y};
    // The shift is applied before the rect's map, so it is in canvas units and turns and scales
    // with the rect. Polygons can then be built from (0, 0) as if the fitted area were the whole
    // rect.
    const RectFrame inArea{rect.toFrame * Affine2D{1, 0, 0, 1, area.x, area.y},
                           {area.width, area.height},
                           rect.unitScale};
    SDL_Texture* texture = nullptr;
    if (sprite) {
        texture =
            frame.textures.Get(sprite->name, area.width * outputScale, area.height * outputScale)
                .texture;
        if (!texture) return;
    }
    // The fill is measured on the fitted area, so with preserveAspect a half fill shows half of
    // the sprite and not half of the rect.
    if (image.type() == Image::Type::Filled) {
        for (const UiPolygon& polygon :
             FilledRegion(image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                          image.fillAmount(), inArea.size))
            AddPolygon(polygon, inArea, color);
    } else {
        AddQuad({{0, 0, area.width, area.height}, {0, 0, 1, 1}}, inArea, color);
    }
    Flush(frame, texture);
}

void SdlCanvasPainter::DrawRawImage(SdlFrame& frame, const RawImage& image, const RectFrame& rect) {
    const SDL_Color color = VertexColor(image.color(), image.effectiveAlpha());
    SDL_Texture* texture = nullptr;
    if (!image.texture().empty()) {
        const float outputScale = rect.unitScale * frame.pixelScale;
        texture = frame.textures
                      .Get(image.texture(), rect.size.x * outputScale, rect.size.y * outputScale)
                      .texture;
        if (!texture) return;
    }
    for (const UiQuad& quad : RepeatedUv(image.uvRect(), rect.size))
        AddQuad(quad, rect, color);
    Flush(frame, texture);
}

void SdlCanvasPainter::DrawText(SdlFrame& frame, const Text& text, const RectFrame& rect) {
    const float outputScale = rect.unitScale * frame.pixelScale;  // window pixels per unit
    if (text.text().empty() || text.fontSize() <= 0 || outputScale <= 0) return;

    TextStyle style;
    style.weight = text.bold() ? FontWeight::Bold : FontWeight::Regular;
    // With unitScale 1.5 and pixelScale 2 there are 3 window pixels per unit, so font size 20 is
    // rasterised at 60. Very small text still gets one pixel.
    style.pixelSize = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * outputScale)));
    style.color = text.color();
    style.outlineColor = text.outlineColor();
    // A thin outline is kept at one pixel or more: width 0.2 at scale 1.5 is 0.3, which would
    // round to none.
    if (text.outlineWidth() > 0)
        style.outlinePixels =
            std::max(1, static_cast<int>(std::lround(text.outlineWidth() * outputScale)));

    // Laid out in window pixels, where the glyphs are measured.
    const Vec2 box = rect.size * outputScale;
    const std::string visible = text.visibleText();
    // The key holds the text, style, box and alignment but not the position, so moving a label
    // reuses its lines, while a change of size or scale lays them out again.
    const std::vector<TextLine>& lines =
        _labels.Get({visible, style.key(), box.x, box.y, static_cast<int>(text.alignment())}, [&] {
            const int lineHeight = _rasterizer.LineHeight(style);
            if (lineHeight <= 0) return std::vector<TextLine>{};  // no font (logged once)
            return LayOutText(visible, box, static_cast<float>(lineHeight), text.alignment(),
                              [&](std::string_view line) {
                                  return static_cast<float>(_rasterizer.MeasureLine(line, style));
                              });
        });

    // The quad starts this much further up and left to make room for the outline, so the glyphs
    // themselves stay at the laid-out position.
    const float margin = style.hasOutline() ? static_cast<float>(style.outlinePixels) : 0;
    // The colours are in the texture; the vertices carry the alpha.
    const SDL_Color color{255, 255, 255, ToByte(text.effectiveAlpha())};
    // Unrotated lines start on whole window pixels, so their glyphs stay sharp.
    const bool axisAligned = rect.toFrame.b == 0 && rect.toFrame.c == 0;
    for (const TextLine& line : lines) {
        const TextTexture texture = _texts->Get(line.text, style);
        if (!texture.texture) continue;
        // toFrame expects canvas units, so window pixels are divided by outputScale: a texture 60
        // pixels wide at scale 3 becomes 20 units and shows at 60 pixels again.
        Rect dest{(line.position.x - margin) / outputScale,
                  (line.position.y - margin) / outputScale,
                  static_cast<float>(texture.width) / outputScale,
                  static_cast<float>(texture.height) / outputScale};
        if (axisAligned) {
            // The rounding error is found in window pixels and taken back to canvas units: at
            // 100.4 with pixelScale 2 and a = 1.5 the shift is -0.4 / 2 / 1.5, about -0.13 units.
            // Dividing by the signed a and d keeps the direction right for mirrored text.
            const Vec2 at = rect.toFrame.Apply(dest.min()) * frame.pixelScale;
            dest.x += (std::round(at.x) - at.x) / frame.pixelScale / rect.toFrame.a;
            dest.y += (std::round(at.y) - at.y) / frame.pixelScale / rect.toFrame.d;
        }
        AddQuad({dest, {0, 0, 1, 1}}, rect, color);
        Flush(frame, texture.texture);
    }
}

void SdlCanvasPainter::DrawSkeleton(SdlFrame& frame, const SkeletonGraphic& skeleton) {
    _parts.clear();
    skeleton.CollectParts(_parts);
    for (const SkeletonPart& part : _parts) {
        const Vec2 size = part.pose.size * frame.pixelScale;
        const SpriteTexture texture = frame.textures.Get(part.sprite, size.x, size.y);
        if (!texture.texture) continue;
        const auto corners = part.pose.Corners();  // bottom-left, bottom-right, top-right, top-left
        // A flip swaps the texture edges and leaves the corners alone: with flipX, u0 is 1, so the
        // left corners sample the right edge. Texture v runs downwards, hence 1 - v0 for the
        // bottom corners that come first.
        const float u0 = part.pose.flipX ? 1 : 0, v0 = part.pose.flipY ? 1 : 0;
        const std::array<Vec2, 4> uv{Vec2{u0, 1 - v0}, Vec2{1 - u0, 1 - v0}, Vec2{1 - u0, v0},
                                     Vec2{u0, v0}};
        const SDL_Color color = VertexColor(part.color, part.color.a);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 p = Canvas::WorldToScreen(corners[i]);
            _vertices.push_back({{p.x, p.y}, color, {uv[i].x, uv[i].y}});
        }
        // These indices are absolute, which works only because the queue is empty at the start of
        // each part; the Flush below has to stay inside the loop.
        _indices.insert(_indices.end(), {0, 1, 2, 0, 2, 3});
        Flush(frame, texture.texture);
    }
}

void SdlCanvasPainter::AddPolygon(const UiPolygon& polygon, const RectFrame& rect,
                                  SDL_Color color) {
    const int base = static_cast<int>(_vertices.size());
    for (const UiVertex& v : polygon) {
        const Vec2 p = rect.toFrame.Apply(v.position);
        _vertices.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    // Triangles fan out from the first vertex, so the polygon should be convex. Four vertices
    // added at base 4 give (4, 5, 6) and (4, 6, 7); fewer than three give no triangle.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        _indices.insert(_indices.end(), {base, base + i, base + i + 1});
}

void SdlCanvasPainter::AddQuad(const UiQuad& quad, const RectFrame& rect, SDL_Color color) {
    const Rect& d = quad.dest;
    const Rect& t = quad.uv;
    AddPolygon({{{d.x, d.y}, {t.x, t.y}},
                {{d.x + d.width, d.y}, {t.x + t.width, t.y}},
                {{d.x + d.width, d.y + d.height}, {t.x + t.width, t.y + t.height}},
                {{d.x, d.y + d.height}, {t.x, t.y + t.height}}},
               rect, color);
}

void SdlCanvasPainter::Flush(SdlFrame& frame, SDL_Texture* texture) {
    if (!_indices.empty())
        SDL_RenderGeometry(frame.renderer, texture, _vertices.data(),
                           static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
    // Emptied even when nothing was drawn, so vertices without triangles cannot shift into the
    // next batch.
    _vertices.clear();
    _indices.clear();
}

bool SdlCanvasPainter::ClipToMasks(SdlFrame& frame, const Graphic& graphic) {
    std::optional<Rect> clip;
    if (_callerClipped) clip = FromSdl(_callerClip);
    // The walk starts at the graphic's own node, so a mask there clips its own graphic too. Nested
    // masks narrow the clip: spans 100..300 and 200..400 leave 200..300.
    for (const Node* n = &graphic.node(); n; n = n->parent()) {
        const RectMask* mask = n->GetComponent<RectMask>();
        const RectTransform* bounds = n->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !bounds) continue;
        const Rect screen = bounds->screenRect();
        clip = clip ? Intersect(*clip, screen) : screen;
        // The renderer keeps the previous graphic's clip here, so the caller must draw nothing
        // after a false result.
        if (!clip) return false;
    }
    // Without any limit the clip still has to be switched off, or the one set for an earlier
    // graphic would cut this one.
    if (!clip) {
        SDL_RenderSetClipRect(frame.renderer, nullptr);
        return true;
    }
    const SDL_Rect pixels = Covering(*clip);
    SDL_RenderSetClipRect(frame.renderer, &pixels);
    return true;
}

}  // namespace engine
