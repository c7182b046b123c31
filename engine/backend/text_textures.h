#pragma once
// Lines of text as SDL textures, rasterised once per string and style and kept while in use.
//
// A label drawn every frame costs one look-up; a line not asked for during kKeepFrames frames
// is freed, so counters and colour tweens do not pile up textures. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/backend/text_raster.h"

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // owned by the cache; nullptr when the line shows nothing
    int width = 0;                   // pixels, the outline's margin included
    int height = 0;
};

class TextTextures {
public:
    static constexpr int64_t kKeepFrames = 120;

    TextTextures(SDL_Renderer* renderer, TextRasterizer& rasterizer)
        : _renderer(renderer), _rasterizer(rasterizer) {}
    TextTextures(const TextTextures&) = delete;  // owns its textures
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // The line in the style (see TextRasterizer::Rasterize), made on first use.
    [[nodiscard]] TextTexture Get(std::string_view line, const TextStyle& style);
    // Ends a frame: frees the lines not asked for during the last kKeepFrames frames.
    void EndFrame();

    [[nodiscard]] size_t size() const { return _lines.size(); }
    // Lines rasterised so far.
    [[nodiscard]] int64_t rasterCount() const { return _rasterCount; }
    [[nodiscard]] SDL_Renderer* renderer() const { return _renderer; }

private:
    // A style as the raster sees it: colours in bytes, the fill's alpha left out.
    struct Key {
        std::string text;
        int weight;
        int pixelSize;
        uint32_t color;
        uint32_t outlineColor;
        int outlinePixels;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TextTexture line;
        int64_t lastUsed;
    };
    [[nodiscard]] static Key KeyOf(std::string_view line, const TextStyle& style);
    [[nodiscard]] TextTexture Make(std::string_view line, const TextStyle& style);

    SDL_Renderer* _renderer;
    TextRasterizer& _rasterizer;
    std::map<Key, Entry> _lines;
    int64_t _frame = 0;
    int64_t _rasterCount = 0;
};

}  // namespace engine
