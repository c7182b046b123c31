#pragma once
// Assets and templates loaded by path from content/resources/: "SingletonAssets/Game.AudioConfig"
// is content/resources/SingletonAssets/Game.AudioConfig.json.
//
// An asset file is one object of the asset's fields (see asset_registry.h), with an optional
// "type" that must name the asset type asked for. A resource template is a template file
// (template.h). Loaded resources are cached by path and shared.
//
// Failures never throw: a missing file answers nothing (and is tried again on the next call); a
// broken one answers nothing and logs the error with the file and JSON location.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/template.h"

namespace engine {

class Resources {
public:
    // The asset of type T at path, or nullptr.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(path, typeid(T)));
    }
    // The template at path; invalid when there is none.
    [[nodiscard]] static Template LoadTemplate(std::string_view path);
    // The raw JSON text of the resource at path, for data that is read some other way.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);
    [[nodiscard]] static bool Exists(std::string_view path);

private:
    static std::shared_ptr<void> LoadAsset(std::string_view path, const std::type_info& type);
};

}  // namespace engine
