#pragma once
// A fresh, empty data directory per test, removed afterwards with everything in it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/data_directory.h"
#include "engine/storage/files.h"

namespace testing_support {

class TempDataDirectory {
public:
    TempDataDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        _path = pattern;
        engine::DataDirectory::Set(_path);
    }
    TempDataDirectory(const TempDataDirectory&) = delete;  // removes its folder when it ends
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;
    ~TempDataDirectory() {
        engine::Files::SetWriteInterruptionForTests({});
        engine::DataDirectory::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
        return _path / name;
    }

private:
    std::filesystem::path _path;
};

// The names in a folder, sorted ("a", "b/" for a folder): what a test expects to find there.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         engine::Files::List(folder).value_or(std::vector<engine::DirectoryEntry>{}))
        names.push_back(entry.name + (entry.isDirectory ? "/" : ""));
    return names;
}

}  // namespace testing_support
