#include "engine/backend/font_cache.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine {

FontFiles FontFiles::Installed() {
    return {
        .regular = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
        .bold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        .fallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        .fallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
}

const std::string& FontFiles::Path(FontFace face, FontWeight weight) const {
    const bool heavy = weight == FontWeight::Bold;
    if (face == FontFace::Primary) return heavy ? bold : regular;
    return heavy ? fallbackBold : fallbackRegular;
}

FontCache::FontCache(FontFiles files) : _files(std::move(files)) {
    _initialised = TTF_Init() == 0;
    if (!_initialised) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_initialised) TTF_Quit();
}

TTF_Font* FontCache::Get(FontFace face, FontWeight weight, int pixelSize, int outlinePixels) {
    if (!_initialised) return nullptr;
    const std::string& path = _files.Path(face, weight);
    if (_missing.contains(path)) return nullptr;
    const auto key = std::make_tuple(path, std::max(pixelSize, 1), std::max(outlinePixels, 0));
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;

    TTF_Font* font = TTF_OpenFont(path.c_str(), std::get<1>(key));
    if (!font) {
        Log::Error("font " + path + " cannot be opened (" + TTF_GetError() +
                   "): text set in it is skipped");
        _missing.insert(path);
        return nullptr;
    }
    TTF_SetFontOutline(font, std::get<2>(key));
    _fonts.emplace(key, font);
    return font;
}

}  // namespace engine
