/*
 * Appends JSON objects to a file in the data directory, resolving the path and opening the file
 * anew for each line, so no handle stays open between writes.
 */
#include "game/sdk/json_lines_file.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_files.h"
#include "game/sdk/app_utils.h"

namespace game {

std::optional<std::filesystem::path> JsonLinesFile::Path() const {
    return engine::DataFiles::Resolve(_name);
}

bool JsonLinesFile::CanAppend(const std::filesystem::path& path) {
    std::error_code ignored;
    // The error can be ignored because a missing folder makes the open below fail.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return std::ofstream(path, std::ios::app | std::ios::binary).is_open();
}

bool JsonLinesFile::Append(const nlohmann::json& object) {
    const auto path = Path();
    bool written = false;
    if (path) {
        std::error_code ignored;
        std::filesystem::create_directories(path->parent_path(), ignored);
        std::ofstream out(*path, std::ios::app | std::ios::binary);
        // Text that is not UTF-8 is written as replacement characters instead of failing.
        out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed before the check, so that a write error shows in the stream state.
        out.flush();
        written = out.good();
    }
    // Failure, failure, success, failure logs twice: a success rearms the message.
    if (!written && !_failing) engine::Log::Error("cannot append to " + _name);
    _failing = !written;
    return written;
}

}  // namespace game
