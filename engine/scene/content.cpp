/*
 * Finds the content folder and builds paths below it. The search runs on the first root() call
 * unless SetRoot came earlier, and its answer stays until SetRoot replaces it. Names have to pass
 * IsSafeName before FilePath joins them to a folder.
 */
#include "engine/scene/content.h"

#include <cassert>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ContentState {
    fs::path root;
    bool resolved = false;
    uint64_t generation = 1;
};

ContentState& State() {
    static ContentState state;
    return state;
}

fs::path FindDefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("PLAYTOWN_CONTENT_DIR"); env && *env) return env;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "content", error)) return dir / "content";
            // The parent of "/" is "/" itself, so the path never becomes empty and this ends the
            // climb.
            if (dir == dir.parent_path()) break;
        }
    }
    return "content";
}

}  // namespace

const fs::path& Content::root() {
    ContentState& s = State();
    if (!s.resolved) {
        s.root = FindDefaultRoot();
        s.resolved = true;
    }
    return s.root;
}

void Content::SetRoot(fs::path root) {
    ContentState& s = State();
    s.root = std::move(root);
    s.resolved = true;
    // Counts up even for an unchanged path, which is how caches learn to reread edited files.
    ++s.generation;
}

uint64_t Content::generation() {
    return State().generation;
}

bool Content::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    // The <= catches a trailing slash: in "a/" start reaches 2, the size, and the empty last part
    // is refused.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name.find(':') == std::string_view::npos;
}

std::string Content::FilePath(std::string_view folder, std::string_view name) {
    assert(IsSafeName(name) && "content names are checked before they become paths");
    std::string path(folder);
    path += '/';
    path += name;
    path += ".json";
    return path;
}

fs::path Content::FullPath(std::string_view relativePath) {
    // Joining an absolute path would discard the root, so relativePath has to be relative.
    return root() / relativePath;
}

}  // namespace engine
