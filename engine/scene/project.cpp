/*
 * Reads project.json into a single shared Project that callers see through Project::Get. Get
 * compares the content generation with the one it last loaded for and, on a change, rebuilds the
 * object in place before returning it. Load checks values as it reads them, and a SceneLoadError
 * at any point puts the defaults back, so settings are never left half read.
 */
#include "engine/scene/project.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/json_file.h"
#include "engine/scene/read_context.h"
#include "engine/scene/scene_load_error.h"

namespace engine {
namespace {

constexpr const char* kProjectFile = "project.json";

}  // namespace

const Project& Project::Get() {
    static Project project;
    static uint64_t loadedGeneration = 0;
    if (loadedGeneration != Content::generation()) {
        loadedGeneration = Content::generation();
        // The new settings overwrite the same object, so strings or iterators taken from an
        // earlier Get do not survive a generation change.
        project = Project();
        project.Load();
    }
    return project;
}

Project::Project() {
    _layers[0] = "Default";
}

int Project::BuildIndexOf(std::string_view scene) const {
    const auto it = std::find(_buildList.begin(), _buildList.end(), scene);
    return it == _buildList.end() ? -1 : static_cast<int>(it - _buildList.begin());
}

void Project::Load() {
    if (!scene_detail::ContentFileExists(kProjectFile)) return;
    try {
        const auto file = scene_detail::ReadJsonFile(kProjectFile);
        const scene_detail::ReadContext context(file->path, nullptr);
        const scene_detail::JsonLocation top;
        const FieldValue root(context, file->document, top);
        root.ReadObject([&](const FieldReader& in) {
            int version = 1;
            if (in("version", version) && version != 1) in.Fail("version", "unsupported version");
            in("buildList", _buildList);
            for (const std::string& scene : _buildList)
                if (!Content::IsSafeName(scene))
                    in.Fail("buildList", "bad scene name '" + scene + "'");
            std::map<std::string, int> layers;
            in("layers", layers);
            // Naming any layer drops the built-in "Default", otherwise {"Ground": 0} would fail
            // the duplicate check below. With {"UI": 5} alone, layer 0 ends up unnamed.
            if (!layers.empty()) _layers[0].clear();
            for (const auto& [name, layer] : layers) {
                if (layer < 0 || layer >= kLayerCount)
                    in.Fail("layers", "layer '" + name + "' is not in 0..31");
                std::string& slot = _layers[static_cast<size_t>(layer)];
                if (!slot.empty())
                    in.Fail("layers", "two names for layer " + std::to_string(layer));
                slot = name;
            }
        });
    } catch (const SceneLoadError& e) {
        *this = Project();
        _error = e.what();
        Log::Error(_error);
    }
}

}  // namespace engine
