/*
 * Attaches an item to a hand and poses it there. HoldItem makes the item a child of the hand's
 * node, takes a local pose from GripFor by item type and hand side, and tells a toy about it last,
 * when the pose is complete. The isLeft flag that picks the pose is read by ReadHandFields,
 * registered together with the component.
 */
#include "game/rooms/hand.h"

#include <optional>

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/framework/transform_extensions.h"
#include "game/rooms/held_toy.h"
#include "game/rooms/item.h"

namespace game {

namespace {

// How an item sits in a hand, locally: turned about z (nullopt keeps its turn) and placed.
struct Grip {
    std::optional<float> rotationZ;
    engine::Vec2 position;
};

Grip GripFor(ItemType type, bool left) {
    switch (type) {
        case ItemType::Umbrella:
            return left ? Grip{10.0f, {0.2f, -0.7f}} : Grip{180.0f, {0.55f, 0.7f}};
        case ItemType::Yoyo:
            return left ? Grip{65.0f, {1.5f, -0.5f}} : Grip{130.0f, {1.3f, 1.0f}};
        default:
            return {std::nullopt, {0.5f, 0}};
    }
}

}  // namespace

void Hand::HoldItem(Item& item) {
    _item = &item;
    // Parenting comes first because the angle and position set below are relative to the hand.
    item.node().SetParent(&node(), true);
    const Grip grip = GripFor(item.type, isLeft);
    engine::Transform& held = item.transform();
    if (grip.rotationZ) {
        // Only z is replaced, so a tilt about x or y survives.
        engine::Vec3 euler = held.localEulerAngles();
        euler.z = *grip.rotationZ;
        held.SetLocalEulerAngles(euler);
    }
    held.SetLocalPosition({grip.position.x, grip.position.y, kHeldDepth});
    if (auto* toy = dynamic_cast<HeldToy*>(&item)) toy->OnTakenInHand(isLeft);
}

void ReadHandFields(Hand& self, const engine::FieldReader& in) {
    in("isLeft", self.isLeft);
}

REGISTER_COMPONENT(Hand, &ReadHandFields);

}  // namespace game
