#pragma once
// A scene: a named set of root nodes. A scene that is not yet loaded (still being built, or held
// back from activation) keeps its nodes inactive in the hierarchy, so none of its components wake.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Node;
class World;

// A value naming a scene, safe to keep after the scene is gone (for notifications).
struct SceneInfo {
    uint32_t handle = 0;  // 0: no scene
    std::string name;
    int buildIndex = -1;
    [[nodiscard]] bool valid() const { return handle != 0; }
    bool operator==(const SceneInfo& o) const { return handle == o.handle; }
};

class Scene {
public:
    Scene(const Scene&) = delete;  // owned by the world
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int buildIndex() const { return _buildIndex; }
    [[nodiscard]] uint32_t handle() const { return _handle; }
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    [[nodiscard]] const std::vector<Node*>& roots() const { return _roots; }
    [[nodiscard]] SceneInfo info() const { return {_handle, _name, _buildIndex}; }
    [[nodiscard]] World& world() const { return _world; }

    // The first root with this name, or a "Root/child" path; nullptr when none.
    [[nodiscard]] Node* FindRoot(const std::string& path) const;

private:
    friend class World;
    friend class Node;
    Scene(World& world, std::string name, int buildIndex, uint32_t handle)
        : _world(world), _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

    World& _world;
    std::string _name;
    int _buildIndex;
    uint32_t _handle;
    bool _loaded = false;
    std::vector<Node*> _roots;
};

}  // namespace engine
