#pragma once
// Opens popups: a copy of a popup template, under the popup root, drawn above everything else
// there, its UIPopupBehaviour answered.
//
//   UIPopupHelper::Create(_rewardPopup);
//   UIPopupHelper::CreateConfirm(_confirmPopup, "Leave?", "", [this](bool yes) { ... });
//   auto* unlock = UIPopupHelper::Create<UIPopupUnlock>(_unlockPopup);
//
// The popup root is the node a UIPopupRootSetter put there, else the first canvas of the loaded
// scenes, else a new canvas. A template that fails to load, or whose root lacks the asked-for
// popup type, opens nothing (logged) and answers nullptr.

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"

namespace game {

class UIPopupBehaviour;
class UIPopupConfirm;
class UIPopupMessage;

class UIPopupHelper {
public:
    UIPopupHelper() = delete;

    template <class T>
    static T* Create(const engine::Template& popupTemplate) {
        engine::Node* root = Spawn(popupTemplate);
        T* popup = root ? root->template GetComponent<T>() : nullptr;
        return static_cast<T*>(Opened(root, popup));
    }
    static UIPopupBehaviour* Create(const engine::Template& popupTemplate);
    // A confirmation; onConfirm hears true after yes, false when closed any other way.
    static UIPopupConfirm* CreateConfirm(const engine::Template& popupTemplate, std::string header,
                                         std::string content, std::function<void(bool)> onConfirm);
    static UIPopupMessage* CreateMessage(const engine::Template& popupTemplate, std::string msg);

    [[nodiscard]] static engine::Node* popupRoot() { return s_popupRoot.get(); }
    static void SetPopupRoot(engine::Node* root) { s_popupRoot = root; }

    // Raised with every popup opened here, after it is placed.
    [[nodiscard]] static engine::Signal<UIPopupBehaviour&>& eventPopupCreated() {
        return s_eventPopupCreated;
    }

private:
    // The template's copy under the popup root, or nullptr.
    static engine::Node* Spawn(const engine::Template& popupTemplate);
    // Draws the popup in front and announces it; without one, removes the copy again.
    static UIPopupBehaviour* Opened(engine::Node* root, UIPopupBehaviour* popup);
    static engine::Node& EnsurePopupRoot();

    static inline engine::Ref<engine::Node> s_popupRoot;
    static inline engine::Signal<UIPopupBehaviour&> s_eventPopupCreated;
};

}  // namespace game
