#pragma once
// The window backend: an SDL2 window with an SDL_Renderer, device events in, the picture out.
//
// The game sees a fixed reference view of kReferenceWidth x kReferenceHeight (sdl_frame.h):
// Screen stays that size whatever the window's, SDL scales the picture to the window and
// letterboxes it (SDL_RenderSetLogicalSize), and mouse and touch positions arrive in reference
// pixels. The renderer is SDL's OpenGL one, else (with a log line) whatever SDL picks, the
// software one last; sprite masks need the OpenGL (or GLES2) one.
//
// Frame pacing: Application::vSyncCount (0 or 1) switches vertical sync; with it off, a positive
// Application::targetFrameRate caps the frame rate by sleeping after Present. NextFrameSeconds
// is the real time since the previous frame (at most kMaxFrameSeconds, so a stall is not one
// giant step). The display's refresh rate goes to Application::SetRefreshRate.
//
// Events: the left mouse button is the pointer (kMouseFingerId); touch-screen fingers are
// touches; keys map to Key (Android's back button is Escape); closing the window quits
// (PumpEvents answers false); focus changes reach World::NotifyFocus, minimising and restoring
// World::NotifyPause(true / false).
//
// The program's first presented frame is logged with the milliseconds since the program started
// ("sdl: first frame presented N ms after the program started"): the start-up time.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/backend.h"
#include "engine/backend/sdl_frame.h"
#include "engine/backend/sprite_textures.h"
#include "engine/backend/world_painter.h"
#include "engine/core/math.h"

namespace engine {

class SdlBackend final : public Backend {
public:
    static constexpr float kMaxFrameSeconds = 0.25f;

    struct Options {
        std::string title = "Playtown";
        int width = kReferenceWidth;  // the window's first size; it can be resized
        int height = kReferenceHeight;
        bool hidden = false;  // no window shown (tests, benchmarks); drawing works the same
    };

    // Opens the window and its renderer. nullptr, with the reason logged, when there is no
    // display to open a window on (SDL's screenless offscreen and dummy video drivers count as
    // none unless SDL_VIDEODRIVER names them), or the window cannot be made.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Open(const Options& options);
    SdlBackend(const SdlBackend&) = delete;  // owns the window
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    bool PumpEvents(World& world) override;
    [[nodiscard]] float NextFrameSeconds() override;
    void Present(World& world) override;
    // Draws the current world again (as it was presented, if nothing stepped since) and writes
    // the whole window, letterbox included, as a PNG.
    bool SaveScreenshot(const std::string& path) override;

    // Draws the world and the painters into the back buffer, without presenting.
    void Draw(World& world);
    // Adds a painter after the registered ones.
    void AddPainter(std::unique_ptr<FramePainter> painter);

    [[nodiscard]] SDL_Window* window() const { return _window; }
    [[nodiscard]] SDL_Renderer* renderer() const { return _renderer; }
    [[nodiscard]] SpriteTextures& textures() { return *_textures; }
    // SDL's name of the renderer in use ("opengl", "software", ...).
    [[nodiscard]] std::string rendererName() const;
    [[nodiscard]] int64_t presentedFrames() const { return _presentedFrames; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    void HandleEvent(const SDL_Event& event, World& world);
    void HandleWindowEvent(const SDL_WindowEvent& event, World& world);
    void SetPaused(World& world, bool paused);
    // Event positions in reference pixels.
    [[nodiscard]] Vec2 MousePosition(int x, int y) const;
    [[nodiscard]] Vec2 TouchPosition(float x, float y) const;
    void ApplyVSync();
    void ReadRefreshRate();
    void WaitForTargetFrameRate();
    [[nodiscard]] SdlFrame Frame();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SpriteTextures> _textures;
    std::unique_ptr<WorldPainter> _worldPainter;
    std::vector<std::unique_ptr<FramePainter>> _painters;
    int _vSync = -1;  // as applied to the renderer; -1 before the first frame
    bool _quit = false;
    bool _paused = false;
    int64_t _frames = 0;  // frames timed by NextFrameSeconds
    int64_t _presentedFrames = 0;
    std::chrono::steady_clock::time_point _lastFrame;
    std::chrono::steady_clock::time_point _nextPresent;
};

}  // namespace engine
