#pragma once
// A temporary data directory for a benchmark's saves, so they never touch the player's, with the
// console log kept to warnings (the rooms' analytics lines would bury the figures).

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_directory.h"

namespace bench {

class DataDirectory {
public:
    DataDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _root = pattern;
        engine::DataDirectory::Set(_root);
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    }
    DataDirectory(const DataDirectory&) = delete;  // removes its folder when it ends
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        engine::DataDirectory::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

private:
    std::filesystem::path _root;
};

}  // namespace bench
