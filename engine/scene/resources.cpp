/*
 * Loads files below the resource folder as typed assets, templates or plain text, and turns load
 * errors into log entries and empty results. Assets are kept in a cache that empties itself when
 * the content generation changes. Templates are handed to Template::LoadFile, and text is read
 * from disk on each call. A path has to pass Content::IsSafeName before any file is looked for.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/asset_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/json_file.h"
#include "engine/scene/read_context.h"
#include "engine/scene/scene_load_error.h"
#include "engine/scene/type_table.h"

namespace engine {
namespace {

constexpr std::string_view kResourceFolder = "resources";

struct LoadedAsset {
    // The void pointer forgets its type, and Load casts it back unchecked, so this is what keeps a
    // cached asset from being returned as something else.
    std::type_index type;
    std::shared_ptr<void> asset;
};

struct AssetCache {
    uint64_t generation = 0;
    // The transparent hash and comparison let find take a string_view without building a string.
    std::unordered_map<std::string, LoadedAsset, scene_detail::StringHash, std::equal_to<>> byPath;
};

AssetCache& Cache() {
    static AssetCache cache;
    if (cache.generation != Content::generation()) {
        // Drops only the cache's own share: assets still held elsewhere live on, and the next load
        // of that path makes a separate object.
        cache.byPath.clear();
        cache.generation = Content::generation();
    }
    return cache;
}

// The content path of a resource, or nullopt (logged) when the path is unsafe.
std::optional<std::string> ResourceFile(std::string_view path) {
    if (Content::IsSafeName(path)) return Content::FilePath(kResourceFolder, path);
    Log::Error("bad resource path '" + std::string(path) + "'");
    return std::nullopt;
}

// Makes an empty asset and lets the registered loader fill it. The json pointer must stay alive
// throughout, as the context and the reader refer to its contents. If the loader throws, the
// partly filled asset is released with its shared_ptr.
std::shared_ptr<void> ReadAsset(const AssetRegistry::Entry& type, const std::string& file) {
    const auto json = scene_detail::ReadJsonFile(file);
    const scene_detail::ReadContext context(json->path, nullptr);
    const scene_detail::JsonLocation top;
    std::shared_ptr<void> asset = type.make();
    FieldValue(context, json->document, top).ReadObject([&](const FieldReader& in) {
        std::string declared;
        // Without a "type" key the file is read as whichever type was asked for.
        if (in("type", declared) && declared != type.name)
            in.Fail("type", "this file holds a " + declared + ", not a " + type.name);
        type.load(asset.get(), in);
    });
    return asset;
}

}  // namespace

std::shared_ptr<void> Resources::LoadAsset(std::string_view path, const std::type_info& type) {
    AssetCache& cache = Cache();
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) {
        // The match is exact: asking for a base class of the cached type is logged as an error and
        // gives nullptr.
        if (it->second.type == std::type_index(type)) return it->second.asset;
        Log::Error("resource '" + std::string(path) + "' was loaded as another type");
        return nullptr;
    }
    const AssetRegistry::Entry* registered = AssetRegistry::Find(type);
    if (!registered) {
        Log::Error("resource '" + std::string(path) + "': " + scene_detail::DemangledName(type) +
                   " is not a registered asset type");
        return nullptr;
    }
    const auto file = ResourceFile(path);
    if (!file) return nullptr;
    if (!scene_detail::ContentFileExists(*file)) {
        Log::Warning("no resource '" + std::string(path) + "'");
        return nullptr;
    }
    try {
        std::shared_ptr<void> asset = ReadAsset(*registered, *file);
        // Reached only after a complete read, so a broken file is never cached and is read and
        // logged again on each request.
        cache.byPath.emplace(std::string(path), LoadedAsset{std::type_index(type), asset});
        return asset;
    } catch (const SceneLoadError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

Template Resources::LoadTemplate(std::string_view path) {
    const auto file = ResourceFile(path);
    if (!file) return {};
    if (!scene_detail::ContentFileExists(*file)) {
        Log::Warning("no resource '" + std::string(path) + "'");
        return {};
    }
    try {
        return Template::LoadFile(*file);
    } catch (const SceneLoadError& e) {
        Log::Error(e.what());
        return {};
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = ResourceFile(path);
    if (!file) return std::nullopt;
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(Content::FullPath(*file), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets the stream's failbit, but str() still gives "", so the caller
    // gets an empty string and not nullopt.
    text << in.rdbuf();
    return text.str();
}

bool Resources::Exists(std::string_view path) {
    // Tests the name directly instead of through ResourceFile, so a bad path answers false without
    // a log entry.
    return Content::IsSafeName(path) &&
           scene_detail::ContentFileExists(Content::FilePath(kResourceFolder, path));
}

}  // namespace engine
