/*
 * Finds a node by splitting the path at its first slash: a root's name before it, a search below
 * that root after it.
 */
#include "engine/core/scene.h"

#include "engine/core/node.h"

namespace engine {

Node* Scene::FindRoot(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (Node* root : _roots) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name, so a miss here moves on to the next match.
        if (Node* n = root->Find(std::string_view(path).substr(slash + 1))) return n;
    }
    return nullptr;
}

}  // namespace engine
