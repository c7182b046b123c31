/*
 * Answers what the nested groups around a node add up to by walking from the node through its
 * parents at each query. Nothing is cached, so a changed group or a reparented node counts from
 * the next call. The alpha walk goes to the top; the two flag walks end early.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/math.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

// Calls fn(group) for every enabled group at and above the node, nearest first, until fn
// answers false.
template <class Fn>
void ForEachGroupUp(const Node& node, Fn&& fn) {
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* group : n->GetComponents<CanvasGroup>())
            if (group->enabled() && !fn(*group)) return;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = math::Clamp01(alpha);
}

float CanvasGroup::AlphaOf(const Node& node) {
    float alpha = 1;
    ForEachGroupUp(node, [&](const CanvasGroup& g) {
        alpha *= g._alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Node& node) {
    bool interactable = true;
    // The assigned value is also the answer to the walk, so the first false ends it and no group
    // further up can overwrite it. Without an enabled group the initial true stands.
    ForEachGroupUp(node, [&](const CanvasGroup& g) { return interactable = g._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycasts(const Node& node) {
    bool blocks = true;
    ForEachGroupUp(node, [&](const CanvasGroup& g) { return blocks = g._blocksRaycasts; });
    return blocks;
}

REGISTER_COMPONENT(CanvasGroup, [](CanvasGroup& self, const FieldReader& in) {
    internal::ReadBetween(in, "alpha", 0.0f, 1.0f, [&self](float alpha) { self.SetAlpha(alpha); });
    in("interactable", [&self](bool interactable) { self.SetInteractable(interactable); });
    in("blocksRaycasts", [&self](bool blocks) { self.SetBlocksRaycasts(blocks); });
});

}  // namespace engine
