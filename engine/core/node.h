#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform, ordered children, components.
//
// The world owns every node; a node's children and components live and die with it. Nodes are
// made with World::CreateNode and destroyed with Destroy(), which takes effect at the end of the
// frame. Lookups answer nullptr when nothing matches; callers check.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Node final : public Object {
public:
    ~Node() override;

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // Layer 0..31.
    [[nodiscard]] int layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activating runs Awake/OnEnable in the subtree; deactivating runs OnDisable and ends its
    // tasks.
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }
    [[nodiscard]] World& world() const { return _world; }
    [[nodiscard]] Scene* scene() const { return _scene; }

    // Hierarchy.
    [[nodiscard]] Node* parent() const { return _parent; }
    [[nodiscard]] const std::vector<Node*>& children() const { return _children; }
    [[nodiscard]] int childCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Node* GetChild(int index) const;
    // Makes this node a child of parent (nullptr: a root of its scene). With worldPositionStays the
    // world placement is kept, else the local values are kept. Refused for a parent inside this
    // node's own subtree or in the middle of destruction.
    void SetParent(Node* parent, bool worldPositionStays = true);
    [[nodiscard]] int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    [[nodiscard]] bool IsChildOf(const Node& ancestor) const;
    // Direct child by name, or a "a/b/c" path below this node.
    [[nodiscard]] Node* Find(std::string_view path) const;
    // "Root/child/grandchild" from the scene root.
    [[nodiscard]] std::string path() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Adds an already made component (the scene loader makes them by type name).
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // This node first, then its subtree depth-first; inactive nodes only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This node, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return _components;
    }

    // Destroys the node, its subtree and their components at the end of the frame.
    void Destroy();
    [[nodiscard]] bool isDestroying() const { return _destroying; }

    // Calls fn(node) for this node and its subtree, depth-first, parents before children.
    template <class Fn>
    void ForEachInSubtree(Fn&& fn);

private:
    friend class World;
    friend class Scene;
    Node(World& world, std::string name);

    void UpdateActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    void DetachFromParent();

    World& _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
    size_t _worldSlot = 0;  // index in the world's node list
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    return out;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Node* child : _children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<Node*>(this)->ForEachInSubtree([&](Node& n) {
        if (!includeInactive && !n.activeInHierarchy()) return;
        for (T* t : n.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class Fn>
void Node::ForEachInSubtree(Fn&& fn) {
    fn(*this);
    // Index loop: fn may not add or remove children of nodes it has not visited yet.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ForEachInSubtree(fn);
}

}  // namespace engine
