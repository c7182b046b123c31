#pragma once
// The one error a failed scene, template or resource load reports: the file, the JSON location
// in it (a JSON pointer such as /nodes/2/components/0/camera, or line and column for bad JSON)
// and what is wrong. Thrown inside the loaders; the scene manager turns it into a failed load.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SceneLoadError : public std::runtime_error {
public:
    // file: the content path ("scenes/House.json"); where: a JSON pointer or "line:column".
    SceneLoadError(std::string file, std::string where, std::string_view message);

    [[nodiscard]] const std::string& file() const { return _file; }
    [[nodiscard]] const std::string& where() const { return _where; }
    // Adds the place that led here (a template used from another file).
    [[nodiscard]] SceneLoadError Within(std::string_view file, std::string_view where) const;

private:
    SceneLoadError(std::string file, std::string where, std::string full, int /*tag*/);

    std::string _file;
    std::string _where;
};

}  // namespace engine
