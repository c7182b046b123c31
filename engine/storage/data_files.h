#pragma once
// The file helpers of Files, over names inside the data directory
// ("Vantle.Framework/Game.DataRoom").
//
// A name is relative, with "/" between folders; "." is the data directory itself. Absolute names,
// names with a ".." component and empty names are rejected (false or nothing, with an error line)
// and touch nothing, so no name built from data can reach outside the data directory. Writes create
// the data directory and the name's folders when missing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace engine {

class DataFiles {
public:
    // The full path of a name in the data directory, or nothing (logged) when the name is rejected
    // or no data directory is known.
    [[nodiscard]] static std::optional<std::filesystem::path> Resolve(std::string_view name);

    [[nodiscard]] static bool Exists(std::string_view name);
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view name);
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name);
    static bool WriteText(std::string_view name, std::string_view text);
    static bool WriteBytes(std::string_view name, std::span<const uint8_t> bytes);
    static bool Delete(std::string_view name);
    static bool CreateDirectory(std::string_view name);
    static bool Move(std::string_view from, std::string_view to);
    [[nodiscard]] static std::optional<std::vector<DirectoryEntry>> List(std::string_view folder);
};

}  // namespace engine
