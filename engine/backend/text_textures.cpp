/*
 * Caches one texture for each pair of line text and style key; a miss rasterises the line and
 * uploads it. Callers get a raw pointer, while the cached line keeps ownership.
 */
#include "engine/backend/text_textures.h"

#include "engine/core/log.h"

namespace engine {

TextTexture TextTextures::Get(std::string_view line, const TextStyle& style) {
    const Line& made =
        _lines.Get({std::string(line), style.key()}, [&] { return Make(line, style); });
    return {made.texture.get(), made.width, made.height};
}

TextTextures::Line TextTextures::Make(std::string_view line, const TextStyle& style) {
    SurfacePtr surface = _rasterizer.Rasterize(line, style);
    // An empty line or a missing font gives a null texture of size zero, which is not counted as a
    // raster.
    if (!surface) return {};
    ++_rasterCount;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface.get());
    if (!texture) {
        Log::Warning(std::string("a text texture cannot be made: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Smooth under scaling and rotation; exact when drawn 1:1 on whole pixels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {std::unique_ptr<SDL_Texture, TextureDeleter>(texture), surface->w, surface->h};
}

}  // namespace engine
