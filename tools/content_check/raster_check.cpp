/*
 * Draws the SVG text with SDL2_image into a surface, converts that to four bytes per pixel, and
 * looks for one pixel that isn't fully transparent. A failed load or conversion ends the check
 * with a single finding, while an empty picture is reported and still saved when a path is given.
 */
#include "tools/content_check/raster_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <system_error>

namespace content_check {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Expects RGBA32, where alpha is the fourth byte of each pixel. Rows are stepped by pitch, since a
// row may be padded beyond w * 4 bytes.
bool AllTransparent(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x * 4 + 3] != 0) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Finding> CheckRaster(std::string_view svg, const std::filesystem::path& png) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The 1 makes SDL2_image close the source itself, even when loading fails.
    const Surface loaded(source ? IMG_Load_RW(source, 1) : nullptr);
    if (!loaded) return {{0, std::string("SDL2_image cannot draw it: ") + IMG_GetError()}};
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {{0, std::string("SDL2_image cannot draw it: ") + SDL_GetError()}};
    std::vector<Finding> findings;
    if (AllTransparent(*rgba)) {
        findings.push_back({0, "SDL2_image draws nothing: every pixel is transparent"});
    }
    if (!png.empty()) {
        // The folder error is dropped because a missing folder makes the save below fail, and that
        // is reported.
        std::error_code ignored;
        std::filesystem::create_directories(png.parent_path(), ignored);
        if (IMG_SavePNG(rgba.get(), png.string().c_str()) != 0) {
            findings.push_back({0, "cannot write " + png.string() + ": " + IMG_GetError()});
        }
    }
    return findings;
}

}  // namespace content_check
