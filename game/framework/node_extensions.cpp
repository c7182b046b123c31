/*
 * Helpers that create nodes from templates, act on a node's direct children and measure its
 * rendered bounds. Creation goes through the world's scene manager, and the relative variants
 * adjust the new node's transform before its components wake. The child operations work on a
 * copied list of checked handles, so callbacks may change the real child list during the loop.
 */
#include "game/framework/node_extensions.h"

#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderer_bounds.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace game {

namespace {

engine::SceneManager& Scenes(engine::World& world) {
    return world.System<engine::SceneManager>();
}

// The children as checked handles, last first: callbacks run by the change may remove or destroy
// any of them.
std::vector<engine::Ref<engine::Node>> ChildrenLastFirst(const engine::Node& node) {
    return {node.children().rbegin(), node.children().rend()};
}

}  // namespace

engine::Node* NodeExtensions::Create(World& world, const Template& tpl) {
    return Scenes(world).Instantiate(tpl);
}

engine::Node* NodeExtensions::Create(const Template& tpl, Node& parent) {
    return Create(tpl, parent, false);
}

engine::Node* NodeExtensions::Create(const Template& tpl, Node& parent, bool worldPositionStays) {
    return Scenes(parent.world()).Instantiate(tpl, &parent, worldPositionStays);
}

engine::Node* NodeExtensions::Create(World& world, const Template& tpl, engine::Vec3 position,
                                     engine::Vec3 rotation) {
    return Scenes(world).Instantiate(tpl, position, rotation);
}

engine::Node* NodeExtensions::CreateRelative(World& world, const Template& tpl,
                                             const Node* target) {
    // Held until the instance is placed, so its components wake where it ends up.
    World::ActivationBatch batch(world);
    Node* node = Create(world, tpl);
    // Without a target the instance keeps the placement it was created with.
    if (node && target) {
        engine::Transform& t = node->transform();
        // Positions and Euler angles are added component by component, so the target's rotation
        // does not turn the template's own offset: a target at x = 10 and a template at x = 2 give
        // x = 12, whichever way the target faces.
        t.SetPosition(target->transform().position() + t.position());
        t.SetEulerAngles(target->transform().eulerAngles() + t.eulerAngles());
    }
    return node;
}

engine::Node* NodeExtensions::CreateRelative(World& world, const Template& tpl,
                                             engine::Vec3 offset) {
    // Delays waking until the offset is applied, so no component's Awake sees the unshifted
    // position.
    World::ActivationBatch batch(world);
    Node* node = Create(world, tpl);
    if (node) node->transform().SetPosition(node->transform().position() + offset);
    return node;
}

engine::Node* NodeExtensions::CreateRelativeLocal(const Template& tpl, Node& parent) {
    return Create(tpl, parent, false);
}

void NodeExtensions::DestroyChildren(Node& node) {
    for (const auto& child : ChildrenLastFirst(node))
        if (child) child->Destroy();
}

void NodeExtensions::DestroyChildrenImmediate(Node& node) {
    // Reads the world from node on each pass, so node itself must outlive the callbacks this sets
    // off.
    for (const auto& child : ChildrenLastFirst(node))
        if (child) node.world().DestroyImmediate(*child);
}

void NodeExtensions::SetActiveChildren(Node& node, bool isActive) {
    for (const auto& child : ChildrenLastFirst(node))
        if (child) child->SetActive(isActive);
}

void NodeExtensions::SetLayerRecursively(Node& node, int layer) {
    node.SetLayerRecursively(layer);
}

engine::Rect NodeExtensions::GetRendererBounds(const Node& node) {
    // When no bounds are found the caller gets a default Rect, which looks the same as a real
    // result with those values.
    return engine::RendererBounds(node).value_or(engine::Rect{});
}

engine::Rect NodeExtensions::CalculateBounds(const Node& node) {
    return GetRendererBounds(node);
}

}  // namespace game
