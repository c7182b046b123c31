/*
 * Finds the nearest character component by walking from a node up through its parents.
 */
#include "game/characters/character_profile.h"

#include "engine/core/node.h"

namespace game {

CharacterProfile* FindCharacterProfile(const engine::Node& node) {
    // A component being destroyed is passed over, so the search goes on beside or above it.
    for (const engine::Node* n = &node; n; n = n->parent())
        for (const auto& component : n->components())
            if (auto* profile = dynamic_cast<CharacterProfile*>(component.get());
                profile && !component->isDestroying())
                return profile;
    return nullptr;
}

}  // namespace game
