#include "engine/backend/image_geometry.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Two borders that fit in a length, shrunk in proportion when they do not.
std::array<float, 2> FitBorders(float first, float second, float length) {
    first = std::max(first, 0.0f);
    second = std::max(second, 0.0f);
    const float sum = first + second;
    if (sum <= length || sum <= 0) return {first, second};
    const float k = std::max(length, 0.0f) / sum;
    return {first * k, second * k};
}

// Cut positions along one axis: start, after the first border, before the second, end.
std::array<float, 4> Cuts(float length, float first, float second) {
    const auto [a, b] = FitBorders(first, second, length);
    return {0, a, length - b, length};
}

// Sutherland-Hodgman: the part of a convex polygon to the left of a ray (counter-clockwise of it).
std::vector<Vec2> ClipLeftOf(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 direction) {
    auto side = [&](Vec2 p) {
        const Vec2 d = p - origin;
        return direction.x * d.y - direction.y * d.x;
    };
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa < 0) != (sb < 0)) out.push_back(Vec2::Lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

Vec2 Direction(float degrees) {
    const float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

// The unit square (y up) seen from `center` between two angles at most 90 degrees apart.
std::vector<Vec2> Wedge(Vec2 center, float fromDegrees, float toDegrees) {
    std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    square = ClipLeftOf(square, center, Direction(fromDegrees));
    return ClipLeftOf(square, center, -Direction(toDegrees));
}

struct RadialSweep {
    Vec2 center;           // in the unit square, y up
    float lowDegrees = 0;  // the counter-clockwise sweep starts here
    float spanDegrees = 0;
};

// Side directions and edge normals by origin: bottom, left, top, right.
constexpr std::array<float, 4> kSideDegrees{-90, 180, 90, 0};

RadialSweep SweepOf(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Radial90: {
            constexpr std::array<Vec2, 4> corners{Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            constexpr std::array<float, 4> lows{0, -90, 180, 90};
            return {corners[origin], lows[origin], 90};
        }
        case Image::FillMethod::Radial180: {
            constexpr std::array<Vec2, 4> edges{Vec2{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            return {edges[origin], kSideDegrees[origin] + 90, 180};
        }
        default:
            return {{0.5f, 0.5f}, kSideDegrees[origin], 360};
    }
}

std::vector<UiPolygon> RadialRegion(Image::FillMethod method, int origin, bool clockwise,
                                    float amount, Vec2 size) {
    const RadialSweep sweep = SweepOf(method, origin);
    const float swept = sweep.spanDegrees * amount;
    // Clockwise sweeps end where counter-clockwise ones would start, so both cover [from, to].
    const float from = clockwise ? sweep.lowDegrees + sweep.spanDegrees - swept : sweep.lowDegrees;
    const int pieces = static_cast<int>(std::ceil(swept / 90.0f));
    std::vector<UiPolygon> out;
    for (int i = 0; i < pieces; ++i) {
        const float a = from + swept * static_cast<float>(i) / static_cast<float>(pieces);
        const float b = from + swept * static_cast<float>(i + 1) / static_cast<float>(pieces);
        const std::vector<Vec2> wedge = Wedge(sweep.center, a, b);
        if (wedge.size() < 3) continue;
        UiPolygon polygon;
        for (Vec2 p : wedge) {
            const Vec2 uv{p.x, 1 - p.y};
            polygon.push_back({{uv.x * size.x, uv.y * size.y}, uv});
        }
        out.push_back(std::move(polygon));
    }
    return out;
}

UiPolygon RectPolygon(Rect uv, Vec2 size) {
    UiPolygon polygon;
    for (Vec2 p : {uv.min(), Vec2{uv.x + uv.width, uv.y}, uv.max(), Vec2{uv.x, uv.y + uv.height}})
        polygon.push_back({{p.x * size.x, p.y * size.y}, p});
    return polygon;
}

// The texture pixels one of the three pieces along an axis samples. The stretched middle piece
// stops half a pixel short of its cuts, so linear filtering does not blend in its neighbours.
std::array<float, 2> SourceSpan(const std::array<float, 4>& cuts, int piece, float length) {
    float from = cuts[piece], to = cuts[piece + 1];
    if (piece == 1 && to - from > 1) {
        if (from > 0) from += 0.5f;
        if (to < length) to -= 0.5f;
    }
    return {from, to};
}

}  // namespace

Rect FitAspect(Vec2 boxSize, Vec2 contentSize) {
    if (boxSize.x <= 0 || boxSize.y <= 0 || contentSize.x <= 0 || contentSize.y <= 0)
        return {0, 0, boxSize.x, boxSize.y};
    const float scale = std::min(boxSize.x / contentSize.x, boxSize.y / contentSize.y);
    const Vec2 size = contentSize * scale;
    return {(boxSize.x - size.x) / 2, (boxSize.y - size.y) / 2, size.x, size.y};
}

std::vector<UiQuad> NineSlice(Vec2 textureSize, SliceBorders textureBorders, Vec2 destSize,
                              SliceBorders destBorders) {
    std::vector<UiQuad> out;
    if (textureSize.x <= 0 || textureSize.y <= 0) return out;
    const auto srcX = Cuts(textureSize.x, textureBorders.left, textureBorders.right);
    const auto srcY = Cuts(textureSize.y, textureBorders.top, textureBorders.bottom);
    const auto dstX = Cuts(destSize.x, destBorders.left, destBorders.right);
    const auto dstY = Cuts(destSize.y, destBorders.top, destBorders.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect dest{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                            dstY[row + 1] - dstY[row]};
            if (dest.width <= 0 || dest.height <= 0 || srcX[col + 1] <= srcX[col] ||
                srcY[row + 1] <= srcY[row])
                continue;
            const auto [x0, x1] = SourceSpan(srcX, col, textureSize.x);
            const auto [y0, y1] = SourceSpan(srcY, row, textureSize.y);
            out.push_back({dest,
                           {x0 / textureSize.x, y0 / textureSize.y, (x1 - x0) / textureSize.x,
                            (y1 - y0) / textureSize.y}});
        }
    }
    return out;
}

std::vector<UiPolygon> FilledRegion(Image::FillMethod method, int origin, bool clockwise,
                                    float amount, Vec2 destSize) {
    amount = math::Clamp01(amount);
    if (amount <= 0) return {};
    const int last =
        method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical ? 1 : 3;
    if (origin < 0 || origin > last) origin = 0;
    switch (method) {
        case Image::FillMethod::Horizontal:
            return {RectPolygon({origin == 0 ? 0 : 1 - amount, 0, amount, 1}, destSize)};
        case Image::FillMethod::Vertical:
            return {RectPolygon({0, origin == 0 ? 1 - amount : 0, 1, amount}, destSize)};
        default:
            return RadialRegion(method, origin, clockwise, amount, destSize);
    }
}

std::vector<UiQuad> RepeatedUv(Rect uvWindow, Vec2 destSize) {
    std::vector<UiQuad> out;
    if (uvWindow.width == 0 || uvWindow.height == 0) return out;
    // The cells of one axis the window crosses: [start, end) in texture coordinates, clipped.
    struct Span {
        float from, to;
    };
    auto spans = [](float start, float length) {
        const float lo = std::min(start, start + length), hi = std::max(start, start + length);
        std::vector<Span> cells;
        for (float cell = std::floor(lo); cell < hi && cells.size() < kMaxRepeats; ++cell)
            cells.push_back({std::max(lo, cell), std::min(hi, cell + 1)});
        return cells;
    };
    for (const Span& sx : spans(uvWindow.x, uvWindow.width)) {
        for (const Span& sy : spans(uvWindow.y, uvWindow.height)) {
            // Destination fractions along x (right) and up y, from the window's start corner.
            const float u0 = (sx.from - uvWindow.x) / uvWindow.width;
            const float u1 = (sx.to - uvWindow.x) / uvWindow.width;
            const float v0 = (sy.from - uvWindow.y) / uvWindow.height;
            const float v1 = (sy.to - uvWindow.y) / uvWindow.height;
            const float left = std::min(u0, u1), right = std::max(u0, u1);
            const float bottom = std::min(v0, v1), top = std::max(v0, v1);
            // Texture coordinates within the cell, y flipped to count from the top; mirrored
            // where the window runs backwards.
            const float cx = std::floor(sx.from), cy = std::floor(sy.from);
            const float tx0 = u0 <= u1 ? sx.from - cx : sx.to - cx;
            const float tx1 = u0 <= u1 ? sx.to - cx : sx.from - cx;
            const float ty0 = v0 <= v1 ? sy.to - cy : sy.from - cy;  // at the top edge
            const float ty1 = v0 <= v1 ? sy.from - cy : sy.to - cy;
            out.push_back({{left * destSize.x, (1 - top) * destSize.y, (right - left) * destSize.x,
                            (top - bottom) * destSize.y},
                           {tx0, 1 - ty0, tx1 - tx0, ty0 - ty1}});
        }
    }
    return out;
}

}  // namespace engine
