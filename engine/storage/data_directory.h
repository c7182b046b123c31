#pragma once
// Where the game keeps its data (preferences, save files, the log), chosen in this order:
//   1. the app's choice (--data-dir, or the platform's private folder on a phone), by Set;
//   2. $PLAYTOWN_DATA_DIR;
//   3. $XDG_DATA_HOME/playtown (an absolute XDG_DATA_HOME only, as the XDG rules ask);
//   4. $HOME/.local/share/playtown.
// Empty environment variables count as unset. The folder is not made here: the file helpers
// create it with the first file written into it.
//
// Main thread only.

#include <filesystem>

namespace engine {

class DataDirectory {
public:
    // Fixes the data directory; an empty path goes back to the environment's choice.
    static void Set(std::filesystem::path path);
    // The data directory as chosen above; empty when none is known (no HOME either).
    [[nodiscard]] static std::filesystem::path path();
};

}  // namespace engine
