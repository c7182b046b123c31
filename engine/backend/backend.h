#pragma once
// What the frame loop needs from a platform: device events in, frame time, the picture out.
// The headless backend runs the same frames without a window, for tests and replays.

#include <string>

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;

    // Hands window and device events to the world's input; false once the app should quit.
    virtual bool PumpEvents(World& world) = 0;
    // Real seconds the next frame advances.
    [[nodiscard]] virtual float NextFrameSeconds() = 0;
    // Draws (or records) the frame the world has just stepped.
    virtual void Present(World& world) = 0;
    // Writes the last presented frame as a PNG; false when it could not.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
