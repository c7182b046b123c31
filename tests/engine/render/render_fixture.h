#pragma once
// The render tests' content folder (tests/engine/render/data, art in art/fixture/) and a world
// with a main camera: orthographic size 5 at z = -10, so 72 screen pixels per world unit on the
// 1280x720 reference screen, and 100 px art is 1 unit wide.

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/scene/content.h"
#include "tests/support/world_fixture.h"

namespace render_test {

[[nodiscard]] inline std::filesystem::path FixtureContent() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

class RenderTest : public testing_support::WorldTest {
protected:
    RenderTest() {
        engine::Content::SetRoot(FixtureContent());
        engine::Node& n = world.CreateNode("Main Camera");
        n.SetTag(engine::Camera::kMainCameraTag);
        n.transform().SetPosition({0, 0, -10});
        camera = &n.AddComponent<engine::Camera>();
    }

    // A node at position with a component of type C.
    template <class C>
    C& Make(const char* name, engine::Vec3 position = {}, engine::Node* parent = nullptr) {
        engine::Node& n = world.CreateNode(name, parent);
        n.transform().SetLocalPosition(position);
        return n.AddComponent<C>();
    }

    engine::Camera* camera = nullptr;
};

}  // namespace render_test
