/*
 * Finds the folder of sound files on first use and remembers it for the whole process until
 * SetPath changes it.
 */
#include "engine/audio/sound_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    fs::path path;
    bool resolved = false;
};

FolderState& State() {
    static FolderState state;
    return state;
}

fs::path FindDefault() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("PLAYTOWN_SOUNDS_DIR"); env && *env) return env;
    std::error_code error;
    // This link exists on Linux; where reading it fails, the build tree's folder is the answer.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error && fs::is_directory(exe.parent_path() / "sounds", error))
        return exe.parent_path() / "sounds";
    return PLAYTOWN_GENERATED_SOUNDS_DIR;
}

}  // namespace

const fs::path& SoundFolder::path() {
    FolderState& s = State();
    if (!s.resolved) {
        s.path = FindDefault();
        s.resolved = true;
    }
    return s.path;
}

void SoundFolder::SetPath(fs::path path) {
    FolderState& s = State();
    // Tested before the move below empties the argument. An empty path leaves this false, so the
    // next path() searches again.
    s.resolved = !path.empty();
    s.path = std::move(path);
}

}  // namespace engine
