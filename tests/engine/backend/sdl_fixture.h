#pragma once
// A hidden SDL window over the render tests' world, and screenshots read back as pixels.
// Needs a display (./test runs the tests under Xvfb when there is none).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/backend/sdl_backend.h"
#include "tests/engine/render/render_fixture.h"

namespace backend_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Colours as drawn, give or take filtering and blending rounding.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kMagenta{255, 0, 255}, kBlack{0, 0, 0};

// A PNG read back into memory.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
            return;
        }
        _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
    }
    Picture(const Picture&) = delete;
    ~Picture() { SDL_FreeSurface(_surface); }

    [[nodiscard]] int width() const { return _surface ? _surface->w : 0; }
    [[nodiscard]] int height() const { return _surface ? _surface->h : 0; }
    [[nodiscard]] Rgb At(int x, int y) const {
        if (!_surface || x < 0 || y < 0 || x >= width() || y >= height()) return {-1, -1, -1};
        const auto* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* _surface = nullptr;
};

// Keeps one hidden window open for the rest of the program, on purpose: SDL unloads the GL driver
// with its last window, and LeakSanitizer cannot name what an unloaded driver left behind, so
// tests/lsan.supp would not match it. Also stops SDL catching signals, as tests need.
inline void KeepGlDriverLoaded() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    [[maybe_unused]] static engine::SdlBackend* const keeper =
        engine::SdlBackend::Open({.hidden = true}).release();
}

class SdlTest : public render_test::RenderTest {
protected:
    static void SetUpTestSuite() { KeepGlDriverLoaded(); }

    void SetUp() override {
        backend = engine::SdlBackend::Open({.hidden = true});
        ASSERT_NE(backend, nullptr) << "these tests need a display";
        camera->SetBackgroundColor({0, 0, 0, 1});
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-sdl-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override {
        backend.reset();
        std::filesystem::remove_all(_folder);
    }

    // Steps and presents a frame, then reads a screenshot of it back.
    std::unique_ptr<Picture> Shoot() {
        Frames();
        backend->Present(world);
        const std::string path = (_folder / "shot.png").string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return std::make_unique<Picture>(path);
    }
    // The reference pixel where a world point shows.
    [[nodiscard]] std::pair<int, int> PixelOf(float x, float y) const {
        const engine::Vec2 p = camera->WorldToScreen({x, y, 0});
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    [[nodiscard]] Rgb At(const Picture& picture, float x, float y) const {
        const auto [px, py] = PixelOf(x, y);
        return picture.At(px, py);
    }
    [[nodiscard]] const std::filesystem::path& folder() const { return _folder; }

    std::unique_ptr<engine::SdlBackend> backend;

private:
    std::filesystem::path _folder;
};

}  // namespace backend_test
