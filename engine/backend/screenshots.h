#pragma once
// Screenshots the game asks for ("screenshot0.png" on a development key): each is written into the
// data directory by the backend after the frame is drawn, so the picture is that frame's.

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class Screenshots {
public:
    // Queues a screenshot named `fileName` inside the data directory; a name that would leave it
    // (absolute, or with "..") is refused with a log line. False when refused.
    static bool Capture(std::string_view fileName);
    // The paths asked for since the last call, oldest first; the frame loop writes them.
    [[nodiscard]] static std::vector<std::filesystem::path> TakePending();
};

}  // namespace engine
