/*
 * Checks a name, joins it to the data directory and hands the full path to the matching Files
 * call. Resolve is the gate every operation here passes first; when it answers nothing, Files is
 * not called. The directory is asked for anew each time, so a later DataDirectory::Set affects the
 * next call.
 */
#include "engine/storage/data_files.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"

namespace engine {

std::optional<std::filesystem::path> DataFiles::Resolve(std::string_view name) {
    const std::filesystem::path relative(name);
    bool escapes = name.empty() || relative.has_root_path();
    // Compares whole components, so "a..b" passes while "saves/../x" is rejected, even though it
    // would stay inside.
    for (const auto& part : relative)
        escapes = escapes || part == "..";
    if (escapes) {
        Log::Error("DataFiles: rejected the name \"" + std::string(name) +
                   "\": names are relative to the data directory, without \"..\"");
        return std::nullopt;
    }
    const std::filesystem::path root = DataDirectory::path();
    if (root.empty()) {
        Log::Error("DataFiles: no data directory (set --data-dir, PLAYTOWN_DATA_DIR or HOME)");
        return std::nullopt;
    }
    // Joining with an absolute right side would discard the root, which is why root paths are
    // refused above.
    return root / relative;
}

bool DataFiles::Exists(std::string_view name) {
    const auto path = Resolve(name);
    return path && Files::Exists(*path);
}

// Nothing can mean a rejected name, a missing file or a failed read; the answer does not tell them
// apart.
std::optional<std::string> DataFiles::ReadText(std::string_view name) {
    const auto path = Resolve(name);
    return path ? Files::ReadText(*path) : std::nullopt;
}

std::optional<std::vector<uint8_t>> DataFiles::ReadBytes(std::string_view name) {
    const auto path = Resolve(name);
    return path ? Files::ReadBytes(*path) : std::nullopt;
}

bool DataFiles::WriteText(std::string_view name, std::string_view text) {
    const auto path = Resolve(name);
    return path && Files::WriteText(*path, text);
}

bool DataFiles::WriteBytes(std::string_view name, std::span<const uint8_t> bytes) {
    const auto path = Resolve(name);
    return path && Files::WriteBytes(*path, bytes);
}

bool DataFiles::Delete(std::string_view name) {
    const auto path = Resolve(name);
    return path && Files::Delete(*path);
}

bool DataFiles::CreateDirectory(std::string_view name) {
    const auto path = Resolve(name);
    return path && Files::CreateDirectory(*path);
}

bool DataFiles::Move(std::string_view from, std::string_view to) {
    const auto source = Resolve(from);
    // The target is checked after the source passes, so a pair of bad names logs one line.
    const auto target = source ? Resolve(to) : std::nullopt;
    return target && Files::Move(*source, *target);
}

std::optional<std::vector<DirectoryEntry>> DataFiles::List(std::string_view folder) {
    const auto path = Resolve(folder);
    return path ? Files::List(*path) : std::nullopt;
}

}  // namespace engine
