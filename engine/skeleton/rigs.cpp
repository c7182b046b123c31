/*
 * Hands out rig data by name, keeping each parsed rig until the content generation changes. A load
 * first drops a stale cache, then looks the name up, and only on a miss checks the name, reads the
 * JSON and parses it. Callers within one generation share the same object, so mix durations set
 * through one of them reach the others.
 */
#include "engine/skeleton/rigs.h"

#include <string>
#include <unordered_map>

#include "engine/scene/content.h"
#include "engine/scene/json_file.h"
#include "engine/scene/scene_load_error.h"
#include "engine/skeleton/rig_reader.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

constexpr std::string_view kRigFolder = "rigs";

struct Cache {
    uint64_t generation = 0;
    std::unordered_map<std::string, std::shared_ptr<SkeletonData>> rigs;
};

}  // namespace

std::string Rigs::FileOf(std::string_view name) {
    return std::string(kRigFolder) + "/" + std::string(name) + ".json";
}

std::shared_ptr<SkeletonData> Rigs::Load(std::string_view name) {
    static Cache cache;
    // Clearing releases only the cache's own references; a skeleton built earlier keeps its old
    // rig alive through its shared pointer.
    if (cache.generation != Content::generation()) {
        cache.rigs.clear();
        cache.generation = Content::generation();
    }
    const std::string key(name);
    if (const auto it = cache.rigs.find(key); it != cache.rigs.end()) return it->second;
    if (!Content::IsSafeName(name))
        throw SceneLoadError(FileOf(name), "", "'" + key + "' is not a rig name");
    const std::string file = Content::FilePath(kRigFolder, name);
    const auto json = scene_detail::ReadJsonFile(file);
    auto data = skeleton_detail::ReadRig(key, file, json->document);
    // Reached only when nothing above threw, so a name that failed leaves no entry. It is also why
    // a cache hit can skip the name check.
    cache.rigs.emplace(key, data);
    return data;
}

}  // namespace engine
