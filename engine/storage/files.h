#pragma once
// Whole-file helpers over any path, for the app's own files (an input script or a screenshot named
// on the command line). Game data goes through DataFiles, which keeps names inside the data
// directory.
//
// Failures are answers (false or nothing) with an error line naming the path, never exceptions.
// Reading a file that does not exist answers nothing without a line: that is how a first launch
// looks, not a fault.
//
// Writes replace a file atomically: the bytes go to "NAME.tmp" in the same folder, are flushed
// to the disk, and the temporary is renamed over NAME. A reader sees the old file or the new one,
// never a mix; a write that fails anywhere leaves the old file whole and removes the temporary.
// One writer per file at a time (the main thread).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DirectoryEntry {
    std::string name;  // the entry's own name, without its folder
    bool isDirectory = false;
};

class Files {
public:
    // True when anything (a file or a folder) is at the path.
    [[nodiscard]] static bool Exists(const std::filesystem::path& path);
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& path);
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadBytes(
        const std::filesystem::path& path);

    // Replace the file atomically (above), creating missing parent folders.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    static bool WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    // Removes a file or an empty folder; true when nothing is left at the path.
    static bool Delete(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);
    // Renames a file or folder, replacing a file at `to`.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // The entries directly inside a folder, sorted by name; nothing when it is not a folder.
    [[nodiscard]] static std::optional<std::vector<DirectoryEntry>> List(
        const std::filesystem::path& folder);

    // Test hook: called in every atomic write once the new bytes are in the temporary file, before
    // it is flushed and renamed. Answering false fails the write there, as a full disk would.
    // An empty hook removes it.
    using WriteInterruption = std::function<bool(const std::filesystem::path& temporary)>;
    static void SetWriteInterruptionForTests(WriteInterruption hook);
};

}  // namespace engine
