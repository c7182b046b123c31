#pragma once
// The game's fonts, opened with SDL2_ttf once per file, pixel size and outline width, and closed
// again when unused for a while (frame_cache.h), so labels zoomed through many sizes do not keep
// a font of each.
//
// Labels use a rounded face (Quicksand, bold for labels); glyphs it lacks come from a fallback
// face (DejaVu Sans) of the same weight. A font file that cannot be opened gives one log line
// naming it, the first time it is asked for, and answers nullptr from then on.
//
// Main thread only. Holds an SDL_ttf initialisation from construction to destruction.

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/backend/frame_cache.h"

typedef struct _TTF_Font TTF_Font;  // as SDL_ttf.h declares it

namespace engine {

enum class FontWeight { Regular, Bold };

// Which face a glyph is drawn from.
enum class FontFace { Primary, Fallback };

// Where the font files are.
struct FontFiles {
    std::string regular;
    std::string bold;
    std::string fallbackRegular;
    std::string fallbackBold;

    // Debian's fonts-quicksand and fonts-dejavu-core.
    [[nodiscard]] static FontFiles Installed();
    [[nodiscard]] const std::string& Path(FontFace face, FontWeight weight) const;
};

class FontCache {
public:
    explicit FontCache(FontFiles files = FontFiles::Installed());
    FontCache(const FontCache&) = delete;  // owns its open fonts
    FontCache& operator=(const FontCache&) = delete;

    // The face at a pixel size (at least 1) drawing glyph outlines of outlinePixels (0: filled
    // glyphs); nullptr when its file cannot be opened. Owned by the cache, valid until EndFrame.
    [[nodiscard]] TTF_Font* Get(FontFace face, FontWeight weight, int pixelSize,
                                int outlinePixels = 0);
    // Ends a frame: closes the fonts not asked for lately.
    void EndFrame() { _fonts.EndFrame(); }

    [[nodiscard]] const FontFiles& files() const { return _files; }
    // Fonts open now.
    [[nodiscard]] size_t size() const { return _fonts.size(); }

private:
    // SDL_ttf from the first font to the last: declared before the fonts, so it quits after them.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
        bool started = false;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    FontFiles _files;
    Library _library;
    // By file, size and outline; empty where the file would not open.
    FrameCache<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontCloser>> _fonts;
    std::set<std::string> _missing;  // files logged as missing
};

}  // namespace engine
