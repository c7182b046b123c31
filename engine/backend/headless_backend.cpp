/*
 * Steps frames without a window, keeping the latest draw list and, when paced, sleeping until each
 * frame's slot on a steady clock.
 */
#include "engine/backend/headless_backend.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

bool HeadlessBackend::PumpEvents(World& world) {
    return !world.isQuitting();
}

void HeadlessBackend::Present(World& world) {
    _lastDrawList = CollectDrawList(world);
    if (_paced) {
        const auto now = std::chrono::steady_clock::now();
        if (_presentedFrames == 0) _nextFrame = now;
        // The deadline grows from the previous one, not from now, so time spent stepping a frame
        // shortens its wait.
        _nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(_frameSeconds));
        std::this_thread::sleep_until(_nextFrame);
    }
    ++_presentedFrames;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Log::Warning("no screenshot in headless mode: " + path + " not written");
    return false;
}

}  // namespace engine
