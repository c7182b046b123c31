#pragma once
// Runs frames without a window: a fixed frame step, no device events (input comes from scripts),
// and a record of what each frame would draw.

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/draw_list.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(float frameSeconds = 1.0f / 60.0f) : _frameSeconds(frameSeconds) {}

    bool PumpEvents(World& world) override;
    [[nodiscard]] float NextFrameSeconds() override { return _frameSeconds; }
    void Present(World& world) override;
    // There is no picture without a window: logs why and answers false.
    bool SaveScreenshot(const std::string& path) override;

    // Paced, Present waits until the frame's real time has passed (for a person watching);
    // otherwise frames run as fast as they step. Off by default.
    void SetPacedToRealTime(bool paced) { _paced = paced; }

    [[nodiscard]] int64_t presentedFrames() const { return _presentedFrames; }
    // What the last presented frame would have drawn, in draw order.
    [[nodiscard]] const std::vector<DrawItem>& lastDrawList() const { return _lastDrawList; }

private:
    float _frameSeconds;
    bool _paced = false;
    std::chrono::steady_clock::time_point _nextFrame;
    int64_t _presentedFrames = 0;
    std::vector<DrawItem> _lastDrawList;
};

}  // namespace engine
