#pragma once
// Where the pieces of a UI image's texture go inside its rectangle: fitted at the sprite's aspect,
// nine-sliced, filled, or repeated. Pure geometry, no drawing.
//
// Every answer is in the rectangle's own frame: pixels from its top-left corner, x right, y down
// (as on the screen and in textures), with texture coordinates as fractions of the texture from
// its top-left corner.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace engine {

// A piece of texture (uv) stretched over a rectangle (dest). A negative uv width or height
// mirrors the piece.
struct UiQuad {
    Rect dest;
    Rect uv;
};

// A point of a convex polygon and the texture coordinates there.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};
using UiPolygon = std::vector<UiVertex>;

// Widths of the four borders that cut a sprite into nine pieces.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The largest rectangle of contentSize's aspect ratio centred in a box of boxSize; the whole box
// when either size is empty.
[[nodiscard]] Rect FitAspect(Vec2 boxSize, Vec2 contentSize);

// The nine pieces of a sliced texture drawn into a rectangle: the corners keep their size, the
// edges stretch along their length and the centre both ways. textureBorders are in texture pixels,
// destBorders in the rectangle's pixels. A rectangle narrower (or lower) than its two borders
// shrinks both in proportion; empty pieces are left out. The stretched pieces sample from half a
// texture pixel inside their cuts, so linear filtering keeps each piece's own colours.
[[nodiscard]] std::vector<UiQuad> NineSlice(Vec2 textureSize, SliceBorders textureBorders,
                                            Vec2 destSize, SliceBorders destBorders);

// The shown part of a filled image of size destSize, as convex polygons whose texture coordinates
// follow their positions (the texture spans the whole rectangle).
//
// Horizontal fills grow from the left (origin 0) or right (1); vertical ones from the bottom (0)
// or top (1). Radial fills sweep, clockwise or not, over angles measured in the unit square:
//   Radial360 about the centre, starting towards the bottom (0), left (1), top (2) or right (3);
//   Radial180 about the middle of the bottom (0), left (1), top (2) or right (3) edge, over the
//     half facing inward, starting at its counter-clockwise end when clockwise;
//   Radial90 about the bottom-left (0), top-left (1), top-right (2) or bottom-right (3) corner,
//     likewise over the quarter facing inward.
// An origin out of range reads as 0.
[[nodiscard]] std::vector<UiPolygon> FilledRegion(Image::FillMethod method, int origin,
                                                  bool clockwise, float amount, Vec2 destSize);

// A window of texture coordinates (origin bottom-left, y up; beyond 0..1 the texture repeats)
// drawn over a rectangle of destSize: one quad per repeat of the texture it crosses, at most
// kMaxRepeats along each axis (the rest of a wider window is left out).
inline constexpr int kMaxRepeats = 16;
[[nodiscard]] std::vector<UiQuad> RepeatedUv(Rect uvWindow, Vec2 destSize);

}  // namespace engine
