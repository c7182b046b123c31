#pragma once
// Lines of text as SDL textures, rasterised once per string and style and kept while in use
// (frame_cache.h). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/backend/frame_cache.h"
#include "engine/backend/text_raster.h"

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // owned by the cache; nullptr when the line shows nothing
    int width = 0;                   // pixels, the outline's margin included
    int height = 0;
};

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, TextRasterizer& rasterizer)
        : _renderer(renderer), _rasterizer(rasterizer) {}
    TextTextures(const TextTextures&) = delete;  // owns its textures
    TextTextures& operator=(const TextTextures&) = delete;

    // The line in the style (see TextRasterizer::Rasterize), made on first use.
    [[nodiscard]] TextTexture Get(std::string_view line, const TextStyle& style);
    // Ends a frame: frees the lines not asked for lately.
    void EndFrame() { _lines.EndFrame(); }

    [[nodiscard]] size_t size() const { return _lines.size(); }
    // Lines rasterised so far.
    [[nodiscard]] int64_t rasterCount() const { return _rasterCount; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct Line {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] Line Make(std::string_view line, const TextStyle& style);

    SDL_Renderer* _renderer;
    TextRasterizer& _rasterizer;
    FrameCache<std::pair<std::string, TextStyle::Key>, Line> _lines;
    int64_t _rasterCount = 0;
};

}  // namespace engine
