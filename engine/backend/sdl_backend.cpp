/*
 * Runs the game in an SDL window. PumpEvents passes input, focus and pause changes to the world,
 * NextFrameSeconds measures the step, and Present draws, shows the picture and waits out the
 * target frame rate. Drawing and pointer positions both use the fixed reference size, which SDL
 * scales to the real window. Pausing goes through one flag, so the several events that cause it do
 * not add up.
 */
#include "engine/backend/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/backend/sdl_keys.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/touch.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are made, before main: the start the first frame is timed
// from.
const Clock::time_point s_processStart = Clock::now();

// Renderers in order of preference: the OpenGL one on desktops, GLES2 on phones.
constexpr const char* kPreferredRenderers[] = {"opengl", "opengles2"};

// SDL falls back to a video driver without a screen when no display answers; one asked for by
// name (SDL_VIDEODRIVER) is taken as meant.
bool HasDisplay() {
    // SDL names a driver only once video has started, so this is asked after SDL_InitSubSystem.
    // The driver "dummy" with no hint set answers false; with a non-empty hint it answers true.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool screenless =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return !screenless || (asked && *asked);
}

// Finds the index SDL_CreateRenderer expects for a driver name. The -1 for an unknown name must be
// checked by the caller, because SDL_CreateRenderer reads -1 as leave to choose a driver itself.
int RenderDriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Each attempt asks for less than the one before: a preferred driver that can draw into textures,
// then whatever SDL picks, then the software renderer. Null means that all of them failed, with
// the last reason in SDL_GetError.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    for (const char* name : kPreferredRenderers) {
        const int index = RenderDriverIndex(name);
        if (index < 0) continue;
        // Vertical sync is not requested here; ApplyVSync switches it when events are pumped.
        if (SDL_Renderer* r = SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE))
            return r;
        Log::Warning(std::string("sdl: the ") + name + " renderer failed: " + SDL_GetError());
    }
    Log::Warning("sdl: no OpenGL renderer; using what SDL offers (sprite masks may not draw)");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Each failure after the subsystem has started undoes the steps already taken, so a null answer
// leaves the caller nothing to close. On success the backend owns the window, the renderer and the
// subsystem start, and its destructor releases them. The batching hint has to be set before
// CreateRenderer, since SDL reads it when a renderer is made.
std::unique_ptr<SdlBackend> SdlBackend::Open(const Options& options) {
    // Touches and the mouse come as themselves, never one dressed as the other; Android's back
    // button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL batches draw calls only for renderers it picks itself unless told to.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("sdl: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    if (!HasDisplay()) {
        // Logged before the subsystem is shut down, because the message needs the name of the
        // driver still running.
        Log::Error(std::string("sdl: no display to open a window on (SDL fell back to its ") +
                   SDL_GetCurrentVideoDriver() + " video driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    SDL_Renderer* renderer = window ? CreateRenderer(window) : nullptr;
    if (!renderer) {
        // Logged before the cleanup, whose SDL calls could replace the error text.
        Log::Error(std::string("sdl: cannot open a window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window),
      _renderer(renderer),
      _textures(std::make_unique<SpriteTextures>(renderer)),
      _worldPainter(std::make_unique<WorldPainter>()),
      _painters(FramePainters::MakeAll()) {
    // From here on SDL fits the reference view into the window, adding bars where the shapes
    // differ, and reports mouse events in that view. MousePosition depends on this.
    SDL_RenderSetLogicalSize(_renderer, kReferenceWidth, kReferenceHeight);
    Screen::SetSize(kReferenceWidth, kReferenceHeight);
    // Read now because the first step in NextFrameSeconds is computed from the refresh rate.
    ReadRefreshRate();
    Log::Info("sdl: " + rendererName() + " renderer");
}

SdlBackend::~SdlBackend() {
    // Painters and textures hold the renderer's textures: they go first.
    _painters.clear();
    _worldPainter.reset();
    _textures.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlBackend::rendererName() const {
    // Zeroed first, so a failed query leaves the name null and the answer is "unknown".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    return info.name ? info.name : "unknown";
}

// The painter runs after those already in the list, so it draws over them. The backend owns it and
// frees it before the renderer.
void SdlBackend::AddPainter(std::unique_ptr<FramePainter> painter) {
    _painters.push_back(std::move(painter));
}

// Empties the whole event queue even when a quit is among the events, and then answers false.
// Vertical sync is applied first, so a setting changed since the last call takes effect before the
// next picture.
bool SdlBackend::PumpEvents(World& world) {
    ApplyVSync();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, world);
    return !_quit && !world.isQuitting();
}

void SdlBackend::HandleEvent(const SDL_Event& event, World& world) {
    auto& input = world.System<InputSystem>();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, world);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(world, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(world, false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device; they are made again as they are drawn.
            _textures->Clear();
            _worldPainter->ReleaseTargets();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as a pointer. Mouse events that SDL derives from touches
            // are skipped, since the finger events already report them and a tap would count
            // twice.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PushPointerDown(kMouseFingerId,
                                      MousePosition(event.button.x, event.button.y));
            } else {
                input.PushPointerUp(kMouseFingerId, MousePosition(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering sends no pointer
            // moves.
            if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                input.PushPointerMove(kMouseFingerId,
                                      MousePosition(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            // SDL's finger id is passed on, so several touches at once stay separate pointers.
            input.PushPointerDown(event.tfinger.fingerId,
                                  TouchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.PushPointerMove(event.tfinger.fingerId,
                                  TouchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.PushPointerUp(event.tfinger.fingerId,
                                TouchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated down events; dropping them leaves one down and one up for
            // each press.
            if (event.key.repeat) break;
            // A key without a counterpart in the engine gives no value and is ignored.
            if (const auto key = KeyFromSdl(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN) {
                    input.PushKeyDown(*key);
                } else {
                    input.PushKeyUp(*key);
                }
            }
            break;
        default:
            break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event, World& world) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _quit = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(world, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(world, false);
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The window may now be on a display with another refresh rate.
            ReadRefreshRate();
            break;
        default:
            break;
    }
}

// Minimising and restoring the window and the app's moves to and from the background all end here,
// and the world is told only when the state changes. Minimising and then entering the background
// sends one pause, and the first event that resumes ends it.
void SdlBackend::SetPaused(World& world, bool paused) {
    // Restoring a maximised window, or a second background notice, changes nothing.
    if (paused == _paused) return;
    _paused = paused;
    world.NotifyPause(paused);
}

Vec2 SdlBackend::MousePosition(int x, int y) const {
    // SDL has mapped the window's pixels to the logical (reference) view already.
    return {static_cast<float>(x), static_cast<float>(y)};
}

// SDL gives finger positions as fractions, unlike the mouse, so an x of 0.25 lands a quarter of
// the way across the reference width.
Vec2 SdlBackend::TouchPosition(float x, float y) const {
    return {x * kReferenceWidth, y * kReferenceHeight};
}

// Call it once per frame, since each call starts the next measurement. The first frame has nothing
// to measure from and gets one refresh interval, such as 1/60 s at 60 Hz; the lower limit of 1
// keeps an unset rate from dividing by zero.
float SdlBackend::NextFrameSeconds() {
    const Clock::time_point now = Clock::now();
    if (_frames == 0) {
        _lastFrame = now;
        ++_frames;
        return 1.0f / static_cast<float>(std::max(Application::refreshRate(), 1));
    }
    const float seconds = std::chrono::duration<float>(now - _lastFrame).count();
    _lastFrame = now;
    ++_frames;
    // A long stall becomes one step of at most kMaxFrameSeconds. The time cut off is lost, not
    // carried over, because _lastFrame has already moved to now.
    return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
}

void SdlBackend::Present(World& world) {
    Draw(world);
    SDL_RenderPresent(_renderer);
    ++_presentedFrames;
    // The program's first picture, whichever window shows it.
    static bool s_firstFrameLogged = false;
    // The exchange sets the flag and returns its old value, so the message is logged once per
    // process even if a second backend is opened.
    if (!std::exchange(s_firstFrameLogged, true)) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - s_processStart);
        Log::Info("sdl: first frame presented " + std::to_string(ms.count()) +
                  " ms after the program started");
    }
    // Waiting after the picture is shown means the sleep does not hold back the frame just drawn.
    WaitForTargetFrameRate();
}

// Draws one whole frame without showing it, for both Present and SaveScreenshot. The world comes
// first and the painters follow in list order, each over the last.
void SdlBackend::Draw(World& world) {
    // The window must be the target before Frame reads the scale, because SDL keeps a different
    // scale while drawing into a texture.
    SDL_SetRenderTarget(_renderer, nullptr);
    SdlFrame frame = Frame();
    _worldPainter->Paint(frame, world);
    for (const auto& painter : _painters)
        painter->Paint(frame, world);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    World* world = World::Current();
    if (!world) {
        Log::Error("sdl: no world to take a screenshot of: " + path + " not written");
        return false;
    }
    // Drawn again because SDL does not keep the back buffer's contents after a present. This
    // picture is read back and not presented.
    Draw(*world);
    int width = 0, height = 0;
    // This is the size in real pixels, so the file follows the window's size and not the reference
    // view.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    // The whole window, bars included: read with the logical view lifted for a moment.
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    // Without a surface the read is skipped and the result is false, which also skips the PNG.
    const bool read = surface && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24,
                                                      surface->pixels, surface->pitch) == 0;
    // Restored whether or not the read worked, since later drawing and mouse positions rely on the
    // logical view.
    SDL_RenderSetLogicalSize(_renderer, kReferenceWidth, kReferenceHeight);
    const bool saved = read && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("sdl: cannot write the screenshot " + path + ": " + SDL_GetError());
    // SDL accepts null here, so a surface that could not be made needs no check.
    SDL_FreeSurface(surface);
    return saved;
}

void SdlBackend::ApplyVSync() {
    // Any positive count turns sync on: 2 gives the same result as 1.
    const int wanted = Application::vSyncCount() > 0 ? 1 : 0;
    if (wanted == _vSync) return;
    if (SDL_RenderSetVSync(_renderer, wanted) != 0)
        Log::Warning(std::string("sdl: cannot switch vertical sync: ") + SDL_GetError());
    // Stored even after a failure, so a refused switch is logged once and not tried again on every
    // frame.
    _vSync = wanted;
}

void SdlBackend::ReadRefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    // SDL reports 0 for an unknown rate; the rate set earlier then stays in force.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        Application::SetRefreshRate(mode.refresh_rate);
}

// Sleeps until the next deadline, each one frame's length after the last. At 50 frames per second
// a deadline of 100 ms is followed by 120 ms: at 110 ms this sleeps for 10 ms, while at 135 ms the
// deadline moves up to 135 ms and there is no sleep.
void SdlBackend::WaitForTargetFrameRate() {
    const int fps = Application::targetFrameRate();
    const Clock::time_point now = Clock::now();
    if (_vSync > 0 || fps <= 0) {
        // Kept current while no wait is needed, so a limit set later counts from the latest frame
        // and not from an old deadline.
        _nextPresent = now;
        return;
    }
    _nextPresent +=
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Running late does not bank time for a burst of quick frames.
    if (_nextPresent < now) _nextPresent = now;
    std::this_thread::sleep_until(_nextPresent);
}

SdlFrame SdlBackend::Frame() {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    // The smaller scale is passed on, for example 2 when the window has twice the reference size
    // in pixels both ways.
    return {_renderer, *_textures, kReferenceWidth, kReferenceHeight, std::min(scaleX, scaleY)};
}

}  // namespace engine
