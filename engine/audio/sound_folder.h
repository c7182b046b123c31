#pragma once
// Where the game's sound files are: the WAVs playtown-synth renders from tools/sounds at build
// time (one NAME.wav per recipe NAME.txt).
//
// The folder is, in order: what SetPath set, $PLAYTOWN_SOUNDS_DIR, a "sounds" folder next to the
// executable (a packaged game), and the build tree's generated folder (a build run in place:
// ./run, ./test and every test program).

#include <filesystem>

namespace engine {

class SoundFolder {
public:
    [[nodiscard]] static const std::filesystem::path& path();
    // Uses another folder from now on; an empty path goes back to the search above.
    static void SetPath(std::filesystem::path path);
};

}  // namespace engine
