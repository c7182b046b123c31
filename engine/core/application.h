#pragma once
// Facts about the running app and the frame pacing it asks of the platform.

#include <string>

namespace engine {

class Application {
public:
    // True on phones and tablets, where the game caps its frame rate and uses haptics.
    [[nodiscard]] static constexpr bool isMobilePlatform() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }
    [[nodiscard]] static const std::string& version();

    // Frames per second the loop aims at; -1 leaves it to the display (vertical sync).
    [[nodiscard]] static int targetFrameRate() {
        return s_targetFrameRate;
    }
    static void SetTargetFrameRate(int fps) {
        s_targetFrameRate = fps;
    }
    // 0: no vertical sync; 1: wait for every display refresh.
    [[nodiscard]] static int vSyncCount() {
        return s_vSyncCount;
    }
    static void SetVSyncCount(int count) {
        s_vSyncCount = count;
    }
    // The display's refresh rate in Hz, as the window backend reads it (60 until it does).
    [[nodiscard]] static int refreshRate() {
        return s_refreshRate;
    }
    static void SetRefreshRate(int hz) {
        s_refreshRate = hz;
    }

private:
    static inline int s_targetFrameRate = -1;
    static inline int s_vSyncCount = 1;
    static inline int s_refreshRate = 60;
};

}  // namespace engine
