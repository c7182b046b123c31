/*
 * Keeps the scene tree consistent while nodes are moved and switched on or off. A node is listed
 * among its parent's children or, without a parent, among its scene's roots, and its links must
 * change together with those lists. SetActive and SetParent both end in UpdateActiveInHierarchy,
 * which works out the active flag from the parent or scene and passes it down. The world is called
 * to activate components, attach or detach roots and queue destruction.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Node::Node(World& world, std::string name) : _world(world), _name(std::move(name)) {}

// Defined here because the class sees Component only as a forward declaration, and unique_ptr
// needs the full type to delete it.
Node::~Node() = default;

void Node::SetLayer(int layer) {
    _layer = std::clamp(layer, 0, 31);
}

void Node::SetLayerRecursively(int layer) {
    ForEachInSubtree([layer](Node& n) { n.SetLayer(layer); });
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent only the node's own flag changes; it takes effect once the parent
    // becomes active.
    UpdateActiveInHierarchy();
}

void Node::UpdateActiveInHierarchy() {
    const bool parentActive =
        _parent ? _parent->_activeInHierarchy : (_scene && _scene->isLoaded());
    const bool now = _activeSelf && parentActive && !_destroying;
    // An unchanged flag ends the walk, since the children depend on this node only through it.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Index loops: callbacks may add components or children, which then take part too.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (now) {
            _world.RequestActivation(c);
        } else {
            _world.Deactivate(c);
            _world.tasks().StopAllOwnedBy(c);
        }
        if (_activeInHierarchy != now) return;  // a callback flipped this node again
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->UpdateActiveInHierarchy();
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

bool Node::IsChildOf(const Node& ancestor) const {
    // Starts at this node, so a node counts as its own child; SetParent relies on that to refuse a
    // node as its own parent.
    for (const Node* n = this; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

void Node::SetSceneRecursive(Scene* scene) {
    ForEachInSubtree([scene](Node& n) { n._scene = scene; });
}

void Node::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        _parent = nullptr;
    } else if (_scene) {
        _world.DetachRoot(*this);
    }
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent refused: '" + parent->name() + "' is inside '" + _name + "'");
        return;
    }
    // Read while the old parent is still attached, as the world values depend on it.
    const Vec3 worldPos = _transform.position();
    const Vec3 worldEuler = _transform.eulerAngles();
    const Vec3 worldScale = _transform.lossyScale();
    Scene* targetScene = parent ? parent->_scene : (_scene ? _scene : _world.activeScene());
    if (targetScene == nullptr) targetScene = _world.activeScene();

    DetachFromParent();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        if (_scene != parent->_scene) SetSceneRecursive(parent->_scene);
    } else {
        _world.AttachRoot(*this, *targetScene);
    }
    _transform.MarkDirty();
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetEulerAngles(worldEuler);
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3::One();
        // With a parent scale near zero the world value is used as the local one; otherwise a
        // world scale of 2 under a parent of 4 becomes 0.5.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        _transform.SetLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }
    // Comes last because it reads the new parent and scene.
    UpdateActiveInHierarchy();
}

int Node::siblingIndex() const {
    const auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list) return;
    list->erase(std::find(list->begin(), list->end(), this));
    // Clamped after the erase, so index counts places among the other siblings: in A, B, C, moving
    // A to 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Goes down one level per path part. The first child with a matching name is taken and later ones
// are not tried, so "a/b" fails if only the second "a" has a "b". Inactive nodes are found too.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (Node* child : current->_children)
            if (child->_name == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this node, which counts as not found.
    return const_cast<Node*>(current == this ? nullptr : current);
}

std::string Node::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before activation is requested, so the component can already reach its node by then.
    c._node = this;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) _world.RequestActivation(c);
    return c;
}

void Node::Destroy() {
    _world.QueueDestroy(*this);
}

}  // namespace engine
