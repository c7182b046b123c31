#pragma once
// Settings shared by a UI subtree: an alpha that multiplies down the tree, whether its controls
// react (interactable) and whether its graphics are hit at all (blocksRaycasts).
//
// Nested groups combine: the alpha of a node is the product of the alphas of every enabled group
// at or above it; a node is interactable, or blocks raycasts, only when every such group says so.
// A disabled group takes no part.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    // Clamped to [0, 1].
    [[nodiscard]] float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The combined values for a node, from the groups at and above it.
    [[nodiscard]] static float AlphaOf(const Node& node);
    [[nodiscard]] static bool IsInteractable(const Node& node);
    [[nodiscard]] static bool BlocksRaycasts(const Node& node);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
