/*
 * The part of INSTANCE() that does not depend on T: one function searches the world's nodes by
 * name, the other instantiates a template and uses that search to find a canvas for it.
 */
#include "game/framework/singleton_template.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

namespace game::VantleCommon::internal {

engine::Node* FindLiveNode(engine::World& world, std::string_view name) {
    engine::Node* found = nullptr;
    world.ForEachNode([&](engine::Node& node) {
        // The first match in the world's walk wins; a node under an inactive parent is skipped.
        if (!found && node.activeInHierarchy() && !node.isDestroying() && node.name() == name)
            found = &node;
    });
    return found;
}

engine::Node* InstantiateTemplate(engine::World& world, std::string_view typeName,
                                  const TemplateAttribute& attribute) {
    const std::string path(attribute.name.empty() ? typeName : attribute.name);
    const engine::Template tpl = engine::Resources::LoadTemplate(path);
    engine::Node* made =
        tpl.valid() ? world.System<engine::SceneManager>().Instantiate(tpl) : nullptr;
    if (!made) {
        engine::Log::Error(std::string(typeName) + ": no instance of the template '" + path +
                           "'; it starts on an empty node");
        return nullptr;
    }
    engine::Node* canvas = FindLiveNode(world, "PopupCanvas");
    if (!canvas) canvas = FindLiveNode(world, "Canvas");
    // With no canvas the new node stays a root, and INSTANCE() then keeps it across scene changes.
    if (canvas) {
        made->SetParent(canvas, false);
        // Scale and position are set after the parenting because they are relative to the canvas.
        made->transform().SetLocalScale(engine::Vec3::One());
        made->transform().SetLocalPosition(engine::Vec3{});
        made->SetSiblingIndex(attribute.siblingIndex);
    }
    return made;
}

}  // namespace game::VantleCommon::internal
