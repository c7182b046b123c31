/*
 * Queues the references met while a file is read and later turns each one into a node or component
 * pointer. Add only records, and nothing is looked up or delivered until ResolveAll, because a
 * path may name a node that is built later. Resolve splits a component type off the path where one
 * is wanted, and FindNode walks the rest name by name.
 */
#include "engine/scene/reference_scope.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_load_error.h"
#include "engine/scene/type_table.h"

namespace engine::scene_detail {
namespace {

// Nodes being destroyed are passed over, so a live node of the same name behind one is still
// found.
Node* FindByName(const std::vector<Node*>& nodes, std::string_view name) {
    for (Node* n : nodes)
        if (!n->isDestroying() && n->name() == name) return n;
    return nullptr;
}

}  // namespace

void ReferenceScope::Add(const nlohmann::json& value, std::string_view path,
                         ReferenceRequest request) {
    _pending.push_back({&value, path, std::move(request)});
}

void ReferenceScope::ResolveAll() {
    // A throw leaves the earlier references delivered and the queue uncleared. A deliver callback
    // must not call Add on this scope, since growing the vector would invalidate this loop.
    for (const Pending& p : _pending)
        Resolve(p);
    _pending.clear();
}

void ReferenceScope::Resolve(const Pending& p) const {
    if (p.value->is_null()) {
        p.request.deliver(nullptr, nullptr);
        return;
    }
    auto fail = [&](std::string_view why) {
        throw SceneLoadError(
            _file.path, PointerTo(_file.document, *p.value),
            "unresolved reference '@" + std::string(p.path) + "': " + std::string(why));
    };
    std::string message;
    if (!p.request.componentType) {
        Node* node = FindNode(p.path, message);
        if (!node) fail(message);
        p.request.deliver(node, nullptr);
        return;
    }
    // "Main Camera/Camera" gives node "Main Camera" and type "Camera". A lone "Item" gives node
    // ".", which is the root in a template but names no node in a scene.
    const size_t slash = p.path.rfind('/');
    const std::string_view typeName = slash == std::string::npos
                                          ? std::string_view(p.path)
                                          : std::string_view(p.path).substr(slash + 1);
    const std::string_view nodePath = slash == std::string::npos
                                          ? std::string_view(".")
                                          : std::string_view(p.path).substr(0, slash);
    Node* node = FindNode(nodePath, message);
    if (!node) fail(message);
    bool typeFound = false;
    for (const auto& c : node->components()) {
        if (c->isDestroying() || ComponentRegistry::NameOf(*c) != typeName) continue;
        // Remembered so that the error can tell a component of the wrong type from one that is
        // absent.
        typeFound = true;
        if (p.request.accepts(*c)) {
            p.request.deliver(nullptr, c.get());
            return;
        }
    }
    if (typeFound)
        fail(std::string(typeName) + " is not a " + DemangledName(*p.request.componentType));
    fail("node '" + std::string(nodePath) + "' has no " + std::string(typeName));
}

Node* ReferenceScope::FindNode(std::string_view path, std::string& message) const {
    Node* current = _scene ? nullptr : _root;
    bool atTop = true;  // in a scene, the next segment names a root
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is seen as an empty segment: for
    // "Lamp/" start becomes 5, equal to the size, and the path is refused. The last segment sets
    // start past the size, which ends the loop.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        start = slash == std::string_view::npos ? path.size() + 1 : slash + 1;
        // Skipped without touching atTop, so "./Floor" in a scene still looks for Floor among the
        // roots.
        if (part == ".") continue;
        if (part.empty() || part == "..") {
            message = part.empty() ? "empty path segment" : "'..' leaves the template";
            return nullptr;
        }
        if (_scene && atTop)
            current = FindByName(_scene->roots(), part);
        else
            current = current ? FindByName(current->children(), part) : nullptr;
        atTop = false;
        if (!current) {
            // Quotes the path up to the segment that failed: "Lamp/Bulb/Wire" without a Bulb
            // reports "Lamp/Bulb".
            message = "no node '" + std::string(path.substr(0, slash)) + "'";
            return nullptr;
        }
    }
    if (!current) message = "the path names no node";
    return current;
}

}  // namespace engine::scene_detail
