#pragma once
// Builds node trees from scene and template files (module-internal).
//
// A node is a JSON object; every key is optional:
//   "name"        string ("Node" by default)
//   "tag"         string
//   "layer"       a layer name from project.json or a number 0..31
//   "active"      bool
//   "position"    [x, y] or [x, y, z]        local
//   "rotation"    z degrees, or [x, y, z]    local Euler angles
//   "scale"       a number, [x, y] or [x, y, z]
//   "components"  [{"type": "Camera", "enabled": false, ...the loader's fields}]
//   "children"    [node, ...]
// or a template instance:
//   "template"    "furniture/table": the template's tree is built here, then this object's own
//                 keys override its root: name, tag, layer, active and transform replace the
//                 root's; a "components" entry whose type matches a root component (the n-th
//                 entry of a type the n-th component of it) reads its fields into that component,
//                 other entries add components; "children" are added below the root.
//   "overrides"   {"Lamp/Bulb": {node keys but "template"}}: the same for nodes inside the
//                 instance, by path from its root, as the template names them.
// A template file is one node (its root), with an optional "version": 1. Templates nest; a
// template that reaches itself again is a cycle and an error.
//
// References ("@path", see reference_scope.h) resolve in the file they are written in: a
// template's own once its instance is built (before outer overrides apply), the scene's once every
// root exists. Components wake only after that (the caller holds the activation back).
//
// The build runs as BuildTasks, one checkpoint per node, so it can be spread over frames.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/build_task.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/json_file.h"
#include "engine/scene/template.h"

namespace engine {
class Node;
class Scene;
class World;
}  // namespace engine

namespace engine::scene_detail {

class ReadContext;
struct TemplateFile;

class NodeBuilder {
public:
    // New roots go into scene.
    NodeBuilder(World& world, Scene& scene) : _world(world), _scene(scene) {}
    NodeBuilder(const NodeBuilder&) = delete;  // its tasks point at it

    // Starts building a scene file's nodes as roots of the scene.
    void StartScene(std::shared_ptr<const JsonFile> file);
    // Starts building an instance of a template as a root of the scene.
    void StartInstance(Template tpl);
    // Builds up to `budget` nodes (all when negative); true when done. Throws SceneLoadError.
    bool Run(int budget);

    // The template instance's root, once made.
    [[nodiscard]] Node* instanceRoot() const { return _instanceRoot; }
    [[nodiscard]] int built() const { return _built; }
    // Destroys what a failed build made.
    void DestroyBuilt();

    // How many nodes a scene file makes, templates included (for progress; a fault counts as
    // nothing, the build reports it).
    [[nodiscard]] static int CountNodes(const JsonFile& scene);

private:
    BuildTask BuildScene(std::shared_ptr<const JsonFile> file);
    BuildTask BuildInstance(Template tpl, Node* parent, Node** out, const ReadContext* outer,
                            const JsonLocation* outerWhere);
    BuildTask BuildNode(const nlohmann::json& entry, const JsonLocation& where, Node* parent,
                        const ReadContext& context, Node** out, bool fileRoot);
    BuildTask BuildChildren(Node& node, const nlohmann::json* children, const JsonLocation& where,
                            const ReadContext& context);
    BuildTask ApplyOverride(Node& target, const nlohmann::json& entry, const JsonLocation& where,
                            const ReadContext& context);
    Node& MakeNode(std::string name, Node* parent);
    void AddComponents(Node& node, const nlohmann::json* components, const JsonLocation& where,
                       const ReadContext& context, bool matchExisting);

    World& _world;
    Scene& _scene;
    std::optional<BuildDriver> _driver;
    std::vector<Ref<Node>> _roots;                    // made as scene roots, for DestroyBuilt
    std::vector<const TemplateFile*> _templateStack;  // instances being built, for cycles
    Node* _instanceRoot = nullptr;
    int _built = 0;
};

}  // namespace engine::scene_detail
