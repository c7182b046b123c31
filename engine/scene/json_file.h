#pragma once
// A parsed content file (module-internal: includes nlohmann/json.hpp).

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::scene_detail {

struct JsonFile {
    std::string path;  // relative to the content root ("templates/furniture/table.json")
    nlohmann::json document;
};

// Reads and parses a content file. Throws SceneLoadError for a missing file, and for invalid JSON
// with the line and column of the fault.
[[nodiscard]] std::shared_ptr<const JsonFile> ReadJsonFile(const std::string& relativePath);
// Appends "/key" to a JSON pointer, with '~' and '/' escaped.
void AppendPointerKey(std::string& pointer, std::string_view key);
// The JSON pointer of a value inside document, found by its address (for error messages, so
// nothing is rendered while loading goes well); "" when it is not there.
[[nodiscard]] std::string PointerTo(const nlohmann::json& document, const nlohmann::json& value);
// Whether a content file exists.
[[nodiscard]] bool ContentFileExists(const std::string& relativePath);

}  // namespace engine::scene_detail
