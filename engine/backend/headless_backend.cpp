#include "engine/backend/headless_backend.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

bool HeadlessBackend::PumpEvents(World& world) {
    return !world.isQuitting();
}

void HeadlessBackend::Present(World& world) {
    _lastDrawList = CollectDrawList(world);
    ++_presentedFrames;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Log::Warning("no screenshot in headless mode: " + path + " not written");
    return false;
}

}  // namespace engine
