#pragma once
// A template: a stored node tree (content/templates/NAME.json, or a resource) that is
// instantiated into scenes at run time (SceneManager::Instantiate). Templates are parsed once
// and cached; a Template is a cheap shared handle to the parsed file.
//
// A template file is one node object, the template's root (see node_builder.h for the keys),
// with an optional "version": 1.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace scene_detail {
struct TemplateFile;
}

class Template {
public:
    Template() = default;

    // The template content/templates/NAME.json. Throws SceneLoadError when the name is unsafe, or
    // the file is missing or not valid JSON.
    [[nodiscard]] static Template Load(std::string_view name);
    // The template at a content-relative path ("resources/Popups/Rate.json"); throws likewise.
    [[nodiscard]] static Template LoadFile(const std::string& relativePath);

    [[nodiscard]] bool valid() const { return _file != nullptr; }
    // The name it was loaded by ("furniture/table"), or its path for a file.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const scene_detail::TemplateFile& file() const { return *_file; }
    bool operator==(const Template& o) const { return _file == o._file; }

private:
    explicit Template(std::shared_ptr<const scene_detail::TemplateFile> file)
        : _file(std::move(file)) {}

    std::shared_ptr<const scene_detail::TemplateFile> _file;
};

}  // namespace engine
