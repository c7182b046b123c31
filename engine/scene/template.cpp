/*
 * Finds, parses and caches the files behind Template handles. Load and LoadFile both go through
 * Parse, which answers from the cache or reads the file, and ReadField lets a field name a
 * template.
 */
#include "engine/scene/template.h"

#include <unordered_map>

#include "engine/scene/content.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_load_error.h"
#include "engine/scene/template_file.h"
#include "engine/scene/type_table.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateFolder = "templates";

struct TemplateCache {
    uint64_t generation = 0;
    // By content-relative path: a template named twice (by name and as a file) is parsed once.
    std::unordered_map<std::string, std::shared_ptr<const scene_detail::TemplateFile>,
                       scene_detail::StringHash, std::equal_to<>>
        byPath;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    // A changed content generation empties the cache, so the next load reads the file anew.
    // Handles already given out share ownership of their old file and stay valid.
    if (cache.generation != Content::generation()) {
        cache.byPath.clear();
        cache.generation = Content::generation();
    }
    return cache;
}

std::shared_ptr<const scene_detail::TemplateFile> Parse(std::string name, const std::string& path) {
    TemplateCache& cache = Cache();
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    auto file = std::make_shared<scene_detail::TemplateFile>();
    file->name = std::move(name);
    file->json = scene_detail::ReadJsonFile(path);
    if (!file->json->document.is_object())
        throw SceneLoadError(path, "", "a template is one node object");
    // Reached only when the reading and the object check passed: a failed file is not cached, and
    // the next call tries it again.
    cache.byPath.emplace(path, file);
    return file;
}

}  // namespace

Template Template::Load(std::string_view name) {
    if (!Content::IsSafeName(name))
        throw SceneLoadError(std::string(kTemplateFolder), "",
                             "bad template name '" + std::string(name) + "'");
    return Template(Parse(std::string(name), Content::FilePath(kTemplateFolder, name)));
}

Template Template::LoadFile(const std::string& relativePath) {
    return Template(Parse(relativePath, relativePath));
}

const std::string& Template::name() const {
    // A static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return _file ? _file->name : none;
}

void ReadField(const FieldValue& v, Template& out) {
    std::string name;
    ReadField(v, name);
    if (!Content::IsSafeName(name)) v.Fail("bad template name '" + name + "'");
    try {
        out = Template::Load(name);
    } catch (const SceneLoadError& e) {
        // The inner text is carried along, so the field's error also says what went wrong with the
        // template.
        v.Fail(std::string("template '") + name + "': " + e.what());
    }
}

}  // namespace engine
