#pragma once
// Reads a rig file's JSON into SkeletonData (module-internal: includes nlohmann/json.hpp).
// Strict: a wrong type, an unknown field, or a name that refers to no bone, slot, skin
// attachment or animation throws SceneLoadError with the file and the JSON pointer.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class SkeletonData;

namespace skeleton_detail {

[[nodiscard]] std::shared_ptr<SkeletonData> ReadRig(std::string name, const std::string& file,
                                                    const nlohmann::json& document);

}  // namespace skeleton_detail
}  // namespace engine
