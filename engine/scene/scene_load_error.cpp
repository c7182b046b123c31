/*
 * Builds the text of a load error from file, location and message, and keeps file and location
 * apart for later readers.
 */
#include "engine/scene/scene_load_error.h"

namespace engine {

SceneLoadError::SceneLoadError(std::string file, std::string where, std::string_view message)
    : SceneLoadError(file, where,
                     file + ": " + (where.empty() ? "" : where + ": ") + std::string(message), 0) {}

SceneLoadError::SceneLoadError(std::string file, std::string where, std::string full, int)
    : std::runtime_error(full), _file(std::move(file)), _where(std::move(where)) {}

SceneLoadError SceneLoadError::Within(std::string_view file, std::string_view where) const {
    std::string full = what();
    full += " (used at ";
    full += file;
    if (!where.empty()) {
        full += ": ";
        full += where;
    }
    full += ")";
    // The file and location of the original fault are kept. The four-argument constructor takes
    // the text whole, so no second prefix is added.
    return SceneLoadError(_file, _where, std::move(full), 0);
}

}  // namespace engine
