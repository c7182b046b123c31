#pragma once
// The content folder (scenes, templates, resources, project.json) and safe names inside it.
//
// The root is, in order: what the app set with SetRoot, $PLAYTOWN_CONTENT_DIR, a "content" folder
// next to the executable or in one of its parent folders, ./content. Names read from content
// files (template names, resource paths) must stay inside it: relative, '/'-separated, no ".."
// or "." segments, no empty segments, no backslashes or colons.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Content {
public:
    [[nodiscard]] static const std::filesystem::path& root();
    // Uses another content folder from now on; parsed templates, assets and project settings
    // are read again from it (also when it is the same folder, after its files changed).
    static void SetRoot(std::filesystem::path root);
    // Changes with every SetRoot, so caches of parsed content know when to drop what they hold.
    [[nodiscard]] static uint64_t generation();

    [[nodiscard]] static bool IsSafeName(std::string_view name);
    // "templates", "furniture/table" -> "templates/furniture/table.json" (for messages and
    // FullPath). The name must be safe.
    [[nodiscard]] static std::string FilePath(std::string_view folder, std::string_view name);
    [[nodiscard]] static std::filesystem::path FullPath(std::string_view relativePath);
};

}  // namespace engine
