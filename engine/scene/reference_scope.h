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

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::scene_detail {

class ReferenceScope {
public:
    // Paths start at the roots of scene.
    explicit ReferenceScope(Scene& scene) : _scene(&scene) {}
    // Paths start at a template instance's root, given once it exists.
    ReferenceScope() = default;
    ReferenceScope(const ReferenceScope&) = delete;  // readers point at their scope

    void SetRoot(Node& root) { _root = &root; }
    [[nodiscard]] bool hasRoot() const { return _root != nullptr; }

    // path is the string after '@'; null marks an explicit null (an empty Ref).
    void Add(bool null, std::string_view path, const std::string& file, std::string pointer,
             ReferenceRequest request);
    // Resolves and delivers every reference in the order read, so a later write to a field
    // wins; throws SceneLoadError for the first one that does not resolve.
    void ResolveAll();

private:
    struct Pending {
        bool null = false;
        std::string path;
        std::string file;
        std::string pointer;
        ReferenceRequest request;
    };

    void Resolve(const Pending& p) const;
    // The node at a path of this scope; message says why not when nullptr.
    [[nodiscard]] Node* FindNode(std::string_view path, std::string& message) const;

    Scene* _scene = nullptr;
    Node* _root = nullptr;
    std::vector<Pending> _pending;
};

}  // namespace engine::scene_detail
