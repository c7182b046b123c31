#pragma once
// Frame time as the world advances it: scaled game time and real time, the fixed step, the frame
// count.

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;          // 0 pauses game time; real time keeps running
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall does not fling things across the room
    int64_t frameCount = 0;
    bool inFixedStep =
        false;  // true while fixed-step callbacks run; deltaTime is then the fixed step
};

}  // namespace engine
