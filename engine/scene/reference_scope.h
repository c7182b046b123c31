#pragma once
// The "@path" references read from one file's part of a tree, resolved once that tree exists
// (before any of its components wake).
//
// Paths. In a scene the first segment names a root of the scene: "@Floor", "@Floor/Top". In a
// template paths start at the template's root: "@." is the root itself, "@Lamp/Bulb" (or
// "@./Lamp/Bulb") a node below it; ".." is refused, a template sees only its own tree. A
// component reference adds the component's type name as last segment: "@Main Camera/Camera",
// "@./Item" (the template root's Item). At each level the first node of that name is taken.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_reader.h"
#include "engine/scene/json_file.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::scene_detail {

class ReferenceScope {
public:
    // For the references read from file; paths start at the roots of scene.
    ReferenceScope(const JsonFile& file, Scene& scene) : _file(file), _scene(&scene) {}
    // For the references read from a template file; paths start at the instance's root, given
    // once it exists.
    explicit ReferenceScope(const JsonFile& file) : _file(file) {}
    ReferenceScope(const ReferenceScope&) = delete;  // readers point at their scope

    void SetRoot(Node& root) { _root = &root; }

    // value is the reference's JSON value in the file (null: an empty Ref), path the string
    // after its '@'.
    void Add(const nlohmann::json& value, std::string_view path, ReferenceRequest request);
    // Resolves and delivers every reference in the order read, so a later write to a field
    // wins; throws SceneLoadError for the first one that does not resolve.
    void ResolveAll();

private:
    struct Pending {
        const nlohmann::json* value;  // its place in the file is looked up only for an error
        std::string_view path;        // into the file's document, which outlives the scope
        ReferenceRequest request;
    };

    void Resolve(const Pending& p) const;
    // The node at a path of this scope; message says why not when nullptr.
    [[nodiscard]] Node* FindNode(std::string_view path, std::string& message) const;

    const JsonFile& _file;
    Scene* _scene = nullptr;
    Node* _root = nullptr;
    std::vector<Pending> _pending;
};

}  // namespace engine::scene_detail
