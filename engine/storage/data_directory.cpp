/*
 * Answers where data lives by trying an explicit choice first and then the environment, which is
 * read again on each call until a choice is set.
 */
#include "engine/storage/data_directory.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

std::filesystem::path& Chosen() {
    static std::filesystem::path chosen;
    return chosen;
}

// The variable's value, or empty when it is unset or empty.
std::string_view Environment(const char* name) {
    // getenv answers null for an unset variable, and a string_view must not be built from null.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

void DataDirectory::Set(std::filesystem::path path) {
    Chosen() = std::move(path);
}

std::filesystem::path DataDirectory::path() {
    if (!Chosen().empty()) return Chosen();
    if (auto own = Environment("PLAYTOWN_DATA_DIR"); !own.empty()) return own;
    // An unset variable gives an empty path, which is not absolute, so it falls through too.
    if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "playtown";
    if (auto home = Environment("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "playtown";
    return {};
}

}  // namespace engine
