/*
 * Runs the base button's click handling first, then reloads through SceneLoaderHelper; the
 * component registers with the base button's field reader.
 */
#include "game/navigation/ui_button_reload_scene.h"

#include "engine/scene/component_registry.h"
#include "game/navigation/scene_loader_helper.h"

namespace game {

void UIButtonReloadScene::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    SceneLoaderHelper::Reload();
}

REGISTER_COMPONENT(UIButtonReloadScene, &UIButtonBase::ReadFields);

}  // namespace game
