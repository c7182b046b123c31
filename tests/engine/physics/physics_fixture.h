#pragma once
// A world with a physics system, and shorthands for placing colliders.

#include <string>

#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "tests/support/world_fixture.h"

namespace physics_testing {

class PhysicsTest : public testing_support::WorldTest {
protected:
    engine::Physics2D& physics() { return world.System<engine::Physics2D>(); }

    // A new node at a world position carrying one collider of type C.
    template <class C>
    C& Place(std::string name, engine::Vec3 position, engine::Node* parent = nullptr) {
        engine::Node& node = world.CreateNode(std::move(name), parent);
        node.transform().SetPosition(position);
        return node.AddComponent<C>();
    }
};

}  // namespace physics_testing
