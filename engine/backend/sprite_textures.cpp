/*
 * Turns a drawn size into a scale step, looks the step up under the sprite's name, and on a miss
 * rasterises the SVG and uploads it as a texture. The SVG text is kept apart from the textures, so
 * a second size of the same sprite needs no file read. Failures are remembered by name and lead to
 * a placeholder. All of this is dropped together when the content generation changes.
 */
#include "engine/backend/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

// Quarter-octave steps: at most ~19% between neighbouring rasters.
constexpr float kStepsPerOctave = 4;
// Larger rasters than this are not made (GPU limits, memory); bigger sprites are scaled up.
constexpr int kMaxRasterSide = 4096;

// Rounds up, so the raster is not smaller than asked: scale 1.5 is 2.34 steps, becomes step 3 and
// rasterises at 1.68. The small subtraction keeps float noise from lifting an exact step to the
// next one.
int StepOf(float scale) {
    return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-4f));
}

float ScaleOfStep(int step) {
    return std::exp2(static_cast<float>(step) / kStepsPerOctave);
}

// The largest step whose raster still fits kMaxRasterSide.
int ClampStep(int step, const Sprite& sprite) {
    // A side of 1000 at step 9 would be 4757 pixels, so it drops to step 8, which gives 4000. The
    // -64 bound ends the loop whatever the size.
    const float longest = std::max(sprite.size.x, sprite.size.y);
    while (step > -64 && longest * ScaleOfStep(step) > kMaxRasterSide)
        --step;
    return step;
}

int RasterSide(float natural, int step) {
    return std::clamp(static_cast<int>(std::ceil(natural * ScaleOfStep(step) - 1e-3f)), 1,
                      kMaxRasterSide);
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    Clear();
}

float SpriteTextures::QuantisedScale(float scale) {
    // The floor keeps zero and negative scales out of the logarithm.
    return ScaleOfStep(StepOf(std::max(scale, 1e-6f)));
}

SpriteTexture SpriteTextures::Get(std::string_view spriteName, float pixelWidth,
                                  float pixelHeight) {
    if (_generation != Content::generation()) {
        Clear();
        _generation = Content::generation();
    }
    const Sprite& sprite = Sprites::Find(spriteName);
    // The larger ratio wins so that the raster covers both sides: a 100 x 100 sprite drawn at 200
    // x 50 needs scale 2.
    const float scale = std::max(std::max(pixelWidth, 1.0f) / sprite.size.x,
                                 std::max(pixelHeight, 1.0f) / sprite.size.y);
    const int step = ClampStep(StepOf(scale), sprite);
    auto& sizes = _textures[sprite.name];
    if (auto it = sizes.find(step); it != sizes.end()) return it->second;
    SpriteTexture made =
        Make(sprite, RasterSide(sprite.size.x, step), RasterSide(sprite.size.y, step));
    // Placeholders are cached like real art, but a null texture is not, so the next call tries
    // again.
    if (made.texture) sizes.emplace(step, made);
    return made;
}

void SpriteTextures::Clear() {
    // The entries hold raw pointers, so the textures must be destroyed before the map forgets
    // them.
    for (auto& [name, sizes] : _textures)
        for (auto& [step, texture] : sizes)
            SDL_DestroyTexture(texture.texture);
    _textures.clear();
    _svgTexts.clear();
    _failed.clear();
}

SpriteTexture SpriteTextures::Make(const Sprite& sprite, int width, int height) {
    // A sprite not found has logged its line already.
    if (!sprite.found || _failed.contains(sprite.name)) return Placeholder(width, height);
    SpriteTexture texture = Rasterise(sprite, width, height);
    if (texture.texture) return texture;
    Log::Error("sprite: cannot draw " + sprite.file() + " (" + IMG_GetError() + ")");
    _failed.insert(sprite.name);
    return Placeholder(width, height);
}

SpriteTexture SpriteTextures::Rasterise(const Sprite& sprite, int width, int height) {
    const std::string* svg = SvgText(sprite);
    if (!svg) {
        // Sets SDL's error text, which Make reads back through IMG_GetError for its log line.
        SDL_SetError("the file cannot be read");
        return {};
    }
    ++_rasterCount;
    SDL_RWops* source = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // The SVG loader leaves its source open, so it is closed here on success and failure alike.
    SDL_RWclose(source);
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const SpriteTexture made{texture, surface->w, surface->h, false};
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return made;
}

SpriteTexture SpriteTextures::Placeholder(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, width, height, true};
}

const std::string* SpriteTextures::SvgText(const Sprite& sprite) {
    if (auto it = _svgTexts.find(sprite.name); it != _svgTexts.end()) return &it->second;
    std::ifstream in(Content::FullPath(sprite.file()), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // The pointer stays good while other sprites are added, since an unordered_map does not move
    // its elements; Clear ends it.
    return &_svgTexts.emplace(sprite.name, std::move(text).str()).first->second;
}

}  // namespace engine
