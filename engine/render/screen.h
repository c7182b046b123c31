#pragma once
// The size of the drawable area in pixels, set by the backend when the window opens or resizes.
// Screen coordinates have their origin at the top-left corner, x to the right and y down.

namespace engine {

class Screen {
public:
    [[nodiscard]] static int width() { return s_width; }
    [[nodiscard]] static int height() { return s_height; }
    static void SetSize(int width, int height) {
        s_width = width;
        s_height = height;
    }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
};

}  // namespace engine
