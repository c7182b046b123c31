#pragma once
// One finger on the screen as a frame sees it. Positions are screen pixels: origin at the top-left
// corner, x to the right, y down (see engine/render/screen.h).

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Backends pass their own finger ids; the mouse's left button is one more finger.
using FingerId = int64_t;
inline constexpr FingerId kMouseFingerId = -1;

enum class TouchPhase {
    Began,       // came down this frame
    Moved,       // held, and moved since the previous frame
    Stationary,  // held, and did not move since the previous frame
    Ended,       // lifted this frame
    Canceled,    // taken away by the system this frame (focus lost, gesture stolen)
};

struct Touch {
    FingerId fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // latest position; for Ended and Canceled the last known one
    Vec2 deltaPosition;  // since the previous frame; zero in the Began frame
    int tapCount = 1;    // 2 for the second of two quick taps at about the same place, and so on

    // Still on the screen this frame (Began, Moved or Stationary).
    [[nodiscard]] bool isHeld() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
               phase == TouchPhase::Stationary;
    }
};

}  // namespace engine
