#pragma once
// Rigs by name: "demo/bear" is content/rigs/demo/bear.json (format: content/rigs/README.md).
// Each is read once and shared until the content root changes.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

class Rigs {
public:
    // The rig of that name. Throws SceneLoadError for a missing or broken file, with the file and
    // the JSON location of the fault; nothing is kept then, so a fixed file is read next time.
    [[nodiscard]] static std::shared_ptr<SkeletonData> Load(std::string_view name);
    // "rigs/NAME.json", the rig's file relative to the content root.
    [[nodiscard]] static std::string FileOf(std::string_view name);
};

}  // namespace engine
