/*
 * Copies a popup template under a shared root node and announces the result. The Create variants
 * go through Spawn, which makes the copy, and Opened, which checks that the wanted component is
 * there and brings the copy to the front. The root is kept in a static reference and looked up
 * again once that node is gone or going.
 */
#include "game/ui/ui_popup_helper.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_popup_behaviour.h"
#include "game/ui/ui_popup_confirm.h"
#include "game/ui/ui_popup_message.h"

namespace game {

UIPopupBehaviour* UIPopupHelper::Create(const engine::Template& popupTemplate) {
    return Create<UIPopupBehaviour>(popupTemplate);
}

UIPopupConfirm* UIPopupHelper::CreateConfirm(const engine::Template& popupTemplate,
                                             std::string header, std::string content,
                                             std::function<void(bool)> onConfirm) {
    UIPopupConfirm* popup = Create<UIPopupConfirm>(popupTemplate);
    // Create has already raised s_eventPopupCreated by now, so its listeners see the popup before
    // Construct has set its labels and callback.
    if (popup) popup->Construct(std::move(header), std::move(content), std::move(onConfirm));
    return popup;
}

UIPopupMessage* UIPopupHelper::CreateMessage(const engine::Template& popupTemplate,
                                             std::string msg) {
    UIPopupMessage* popup = Create<UIPopupMessage>(popupTemplate);
    if (popup) popup->Construct(std::move(msg));
    return popup;
}

engine::Node* UIPopupHelper::Spawn(const engine::Template& popupTemplate) {
    if (!popupTemplate.valid()) {
        engine::Log::Error("popup: no template to open");
        return nullptr;
    }
    engine::Node& root = EnsurePopupRoot();
    return root.world().System<engine::SceneManager>().Instantiate(popupTemplate, &root, false);
}

UIPopupBehaviour* UIPopupHelper::Opened(engine::Node* root, UIPopupBehaviour* popup) {
    // Spawn gave no copy, so there is nothing to remove or announce.
    if (!root) return nullptr;
    if (!popup) {
        engine::Log::Error("popup: the root of " + root->name() + " has no popup of that type");
        // The copy is already in the scene and would stay there if it were not destroyed.
        root->Destroy();
        return nullptr;
    }
    root->SetAsLastSibling();
    s_eventPopupCreated.Raise(*popup);
    return popup;
}

engine::Node& UIPopupHelper::EnsurePopupRoot() {
    // A root that is being destroyed counts as missing, so no popup is put under a node about to
    // go.
    if (engine::Node* root = s_popupRoot.get(); root && !root->isDestroying()) return *root;
    engine::World& world = *engine::World::Current();
    if (auto* canvas = world.FindComponent<engine::Canvas>()) {
        s_popupRoot = canvas->node();
    } else {
        engine::Node& made = world.CreateNode("Popups");
        made.AddComponent<engine::Canvas>();
        s_popupRoot = made;
    }
    return *s_popupRoot;
}

}  // namespace game
