#include "app/runner/app_runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/backend/headless_backend.h"
#include "engine/backend/screenshots.h"
#include "engine/backend/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/sdk/placeholder_ads.h"
#include "game/sdk/sdk_settings.h"

namespace playtown {

using namespace engine;

namespace {

std::atomic<bool> s_interrupted = false;

void OnInterrupt(int) {
    s_interrupted = true;
}

// An interrupt (Ctrl+C) ends the loop like a closed window, so the quit path still saves.
class InterruptGuard {
public:
    InterruptGuard() {
        s_interrupted = false;
        _previousInt = std::signal(SIGINT, OnInterrupt);
        _previousTerm = std::signal(SIGTERM, OnInterrupt);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    ~InterruptGuard() {
        std::signal(SIGINT, _previousInt);
        std::signal(SIGTERM, _previousTerm);
    }

private:
    void (*_previousInt)(int);
    void (*_previousTerm)(int);
};

uint64_t SeedFrom(const CommandLine& options) {
    if (options.seed) return *options.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool LoadStartScene(World& world, const CommandLine& options) {
    auto& scenes = world.System<SceneManager>();
    // A failed load has already logged its one line naming the file and the place in it.
    const SceneLoadResult result =
        options.scene.empty() ? scenes.LoadScene(0) : scenes.LoadScene(options.scene);
    if (result) Log::Info("playtown: scene " + result.scene.name + " loaded");
    return result.succeeded;
}

bool StartInputScript(World& world, const CommandLine& options) {
    if (options.inputFile.empty()) return true;
    try {
        world.System<InputSystem>().Play(InputScript::Load(options.inputFile));
        return true;
    } catch (const InputScriptError& e) {
        Log::Error(e.what());
        return false;
    }
}

}  // namespace

int RunApp(const CommandLine& options, Backend& backend) {
    if (!options.dataDir.empty()) DataDirectory::Set(options.dataDir);
    LogToDataDirectory();
    Random::Seed(SeedFrom(options));
    game::PlaceholderAds::SetEveryLoadFails(options.adsFail);
    game::SdkSettings::SetLogServiceUrlOverride(options.logServiceUrl);
    Image::SetSpriteSizeLookup([](std::string_view name) -> std::optional<Vec2> {
        const Sprite& sprite = Sprites::Find(name);
        return sprite.found ? std::optional(sprite.size) : std::nullopt;
    });

    int exitCode = 0;
    {
        World world;
        world.System<Preferences>();  // read now, so a damaged file is reported at start
        // A window run plays sound (silently on the dummy driver without a sound card);
        // headless runs only record what would have played.
        if (!options.headless) world.System<AudioSystem>().OpenDevice();
        if (!StartInputScript(world, options) || !LoadStartScene(world, options)) {
            exitCode = 1;
        } else {
            InterruptGuard interrupts;
            int64_t frames = 0;
            while ((options.frames < 0 || frames < options.frames) && !s_interrupted) {
                if (!backend.PumpEvents(world)) break;
                const float seconds = backend.NextFrameSeconds();
                world.Step(seconds);
                backend.Present(world);
                ++frames;
                const bool screenshotFrame = world.time().frameCount == options.atFrame;
                if (screenshotFrame && !backend.SaveScreenshot(options.screenshot)) exitCode = 1;
                for (const auto& path : Screenshots::TakePending())
                    backend.SaveScreenshot(path.string());
                // A screenshot run without a frame count is done once it has its picture.
                if (screenshotFrame && options.frames < 0) break;
            }
            world.NotifyQuit();
            Log::Info("playtown: quit after " + std::to_string(frames) + " frames");
        }
    }
    Log::SetFile("");
    return exitCode;
}

int RunApp(const CommandLine& options) {
    if (options.headless) {
        HeadlessBackend backend;
        // Without a frame count the loop runs for a person watching: paced to real time.
        backend.SetPacedToRealTime(options.frames < 0);
        return RunApp(options, backend);
    }
    const std::unique_ptr<SdlBackend> window = SdlBackend::Open({});
    if (!window) {
        Log::Error("no display: run under a display or pass --headless");
        return 2;
    }
    return RunApp(options, *window);
}

}  // namespace playtown
