/*
 * Prepares the folder, sets an oversized log aside, then opens the log, in that order so the old
 * file is renamed before it is opened.
 */
#include "engine/storage/log_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_files.h"
#include "engine/storage/files.h"

namespace engine {

bool LogToDataDirectory() {
    const std::optional<std::filesystem::path> file = DataFiles::Resolve("playtown.log");
    if (!file || !Files::CreateDirectory(file->parent_path())) return false;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(*file, error);
    // file_size gives the largest possible value on failure, so a missing file must be ruled out
    // by the error first.
    if (!error && size > kMaxLogFileBytes) {
        std::filesystem::path old = *file;
        Files::Move(*file, old += ".old");
    }
    if (Log::SetFile(file->string())) return true;
    Log::Error("Log: cannot open " + file->string());
    return false;
}

}  // namespace engine
