#pragma once
// The game's fonts, opened with SDL2_ttf once per file, pixel size and outline width.
//
// Labels use a rounded face (Quicksand, bold for labels); glyphs it lacks come from a fallback
// face (DejaVu Sans) of the same weight. A font file that cannot be opened gives one log line
// naming it, the first time it is asked for, and answers nullptr from then on.
//
// Main thread only. Holds an SDL_ttf initialisation from construction to destruction.

#include <map>
#include <set>
#include <string>
#include <tuple>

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
    ~FontCache();

    // The face at a pixel size (at least 1) drawing glyph outlines of outlinePixels (0: filled
    // glyphs); nullptr when its file cannot be opened. Owned by the cache.
    [[nodiscard]] TTF_Font* Get(FontFace face, FontWeight weight, int pixelSize,
                                int outlinePixels = 0);

    [[nodiscard]] const FontFiles& files() const { return _files; }

private:
    FontFiles _files;
    bool _initialised = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;  // by file, size, outline
    std::set<std::string> _missing;                                 // files logged as missing
};

}  // namespace engine
