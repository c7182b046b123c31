#include "engine/backend/text_textures.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

uint32_t Pack(Color c, bool withAlpha) {
    auto byte = [](float channel) {
        return static_cast<uint32_t>(std::lround(math::Clamp01(channel) * 255.0f));
    };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | (withAlpha ? byte(c.a) : 0);
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, entry] : _lines)
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
}

TextTextures::Key TextTextures::KeyOf(std::string_view line, const TextStyle& style) {
    const bool outline = style.hasOutline();
    return {std::string(line),
            static_cast<int>(style.weight),
            style.pixelSize,
            Pack(style.color, false),
            outline ? Pack(style.outlineColor, true) : 0,
            outline ? style.outlinePixels : 0};
}

TextTexture TextTextures::Get(std::string_view line, const TextStyle& style) {
    Key key = KeyOf(line, style);
    auto found = _lines.find(key);
    if (found == _lines.end())
        found = _lines.emplace(std::move(key), Entry{Make(line, style), _frame}).first;
    found->second.lastUsed = _frame;
    return found->second.line;
}

void TextTextures::EndFrame() {
    ++_frame;
    std::erase_if(_lines, [this](auto& item) {
        const Entry& entry = item.second;
        if (_frame - entry.lastUsed <= kKeepFrames) return false;
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
        return true;
    });
}

TextTexture TextTextures::Make(std::string_view line, const TextStyle& style) {
    SurfacePtr surface = _rasterizer.Rasterize(line, style);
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
    return {texture, surface->w, surface->h};
}

}  // namespace engine
