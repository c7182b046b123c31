#pragma once
// Instantiating templates in the usual placements, and operations over a node's children and
// subtree. The Create family answers the new instance's root, or nullptr (logged) when the
// template cannot be instantiated; an instance wakes once it is placed. Without a parent an
// instance becomes a root of the world's active scene.

#include "engine/core/math.h"

namespace engine {
class Node;
class Template;
class World;
}  // namespace engine

namespace game {

class NodeExtensions {
public:
    using Node = engine::Node;
    using Template = engine::Template;
    using World = engine::World;

    // At the template's own placement.
    static Node* Create(World& world, const Template& tpl);
    // Under parent with the template's local placement, as if it had been made there.
    static Node* Create(const Template& tpl, Node& parent);
    // Under parent, keeping the template's placement in the world (worldPositionStays) or under
    // the parent.
    static Node* Create(const Template& tpl, Node& parent, bool worldPositionStays);
    // At a world position and world Euler angles.
    static Node* Create(World& world, const Template& tpl, engine::Vec3 position,
                        engine::Vec3 rotation);
    // Offset by target: position = target's + template's, Euler angles = target's + template's;
    // the template's own placement when target is nullptr.
    static Node* CreateRelative(World& world, const Template& tpl, const Node* target);
    // At the template's position + offset, with its angles.
    static Node* CreateRelative(World& world, const Template& tpl, engine::Vec3 offset);
    // Under parent with the template's local position, rotation and scale.
    static Node* CreateRelativeLocal(const Template& tpl, Node& parent);

    // Destroys every child, last child first: at the end of the frame, or now.
    static void DestroyChildren(Node& node);
    static void DestroyChildrenImmediate(Node& node);
    // Sets every child's active flag, last child first.
    static void SetActiveChildren(Node& node, bool isActive);
    // Sets the layer of node and of all its descendants.
    static void SetLayerRecursively(Node& node, int layer);
    // The world rectangle covered by the enabled renderers of node and its active descendants;
    // a rectangle of size 0 at the origin when none draws anything.
    [[nodiscard]] static engine::Rect GetRendererBounds(const Node& node);
    [[nodiscard]] static engine::Rect CalculateBounds(const Node& node);
};

}  // namespace game
