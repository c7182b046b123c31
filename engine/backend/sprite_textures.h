#pragma once
// Sprites as SDL textures, rasterised from their SVG by SDL2_image once per needed size.
//
// Get asks for the size a sprite is drawn at, in output pixels. Sizes are quantised up to steps
// of a quarter octave of the sprite's own size (1, 1.19, 1.41, 1.68, 2, ... times), so a sprite
// is always drawn from a raster at least as large as it shows (sharp, scaled down by at most
// ~16%) and a zoom tween rasterises a handful of sizes instead of one per frame. Textures keep
// their sprite's aspect ratio and are drawn with linear filtering.
//
// A sprite that is missing or that SDL2_image cannot rasterise gets a magenta placeholder of the
// asked size; its one log line names the file. Textures live until the cache is destroyed or
// cleared, or the content root changes. Main thread only, like the renderer it draws with.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

namespace engine {

struct Sprite;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0;                   // the raster's size in pixels
    int height = 0;
    bool placeholder = false;  // the art could not be drawn: a magenta stand-in
};

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    SpriteTextures(const SpriteTextures&) = delete;  // owns its textures
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // The sprite rasterised for drawing at pixelWidth x pixelHeight (each at least 1). The
    // texture is nullptr only when the renderer cannot make textures at all.
    [[nodiscard]] SpriteTexture Get(std::string_view spriteName, float pixelWidth,
                                    float pixelHeight);
    // The scale step a drawn size is rasterised at, relative to the sprite's own size.
    [[nodiscard]] static float QuantisedScale(float scale);

    // Rasterisations made so far (each one costs an SVG parse and raster).
    [[nodiscard]] int64_t rasterCount() const { return _rasterCount; }
    // Destroys every texture (a lost device, or art changed on disk).
    void Clear();

private:
    SpriteTexture Make(const Sprite& sprite, int width, int height);
    SpriteTexture Rasterise(const Sprite& sprite, int width, int height);
    SpriteTexture Placeholder(int width, int height);
    const std::string* SvgText(const Sprite& sprite);

    SDL_Renderer* _renderer;
    uint64_t _generation = 0;
    // By sprite name, then by quantised scale step.
    std::unordered_map<std::string, std::map<int, SpriteTexture>> _textures;
    std::unordered_map<std::string, std::string> _svgTexts;
    std::unordered_set<std::string> _failed;  // logged once, drawn as placeholders from then on
    int64_t _rasterCount = 0;
};

}  // namespace engine
