/*
 * Opens fonts on demand and lends out pointers that the frame cache owns. Get turns face and
 * weight into a file path, gives up early when SDL_ttf did not start or the file has already
 * failed, and otherwise finds or opens the font under its path, size and outline.
 */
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

// TTF_Init answers 0 on success; the destructor calls TTF_Quit only after such a start.
FontCache::Library::Library() : started(TTF_Init() == 0) {
    if (!started) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

FontCache::Library::~Library() {
    if (started) TTF_Quit();
}

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontCache::FontCache(FontFiles files) : _files(std::move(files)) {}

TTF_Font* FontCache::Get(FontFace face, FontWeight weight, int pixelSize, int outlinePixels) {
    if (!_library.started) return nullptr;
    const std::string& path = _files.Path(face, weight);
    if (_missing.contains(path)) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one font, as do outlines -2 and 0.
    const int size = std::max(pixelSize, 1), outline = std::max(outlinePixels, 0);
    return _fonts
        .Get({path, size, outline},
             [&] {
                 std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFont(path.c_str(), size));
                 if (!font) {
                     Log::Error("font " + path + " cannot be opened (" + TTF_GetError() +
                                "): text set in it is skipped");
                     // The null font returned below is dropped from the cache once unused, but the
                     // path stays in this set, so no size of that file is tried or logged again.
                     _missing.insert(path);
                 } else {
                     TTF_SetFontOutline(font.get(), outline);
                 }
                 return font;
             })
        .get();
}

}  // namespace engine
