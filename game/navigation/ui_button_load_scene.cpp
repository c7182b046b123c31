/*
 * Turns a button click into a scene change to the build index read from "sceneIndex".
 */
#include "game/navigation/ui_button_load_scene.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/navigation/scene_loader_helper.h"

namespace game {

void UIButtonLoadScene::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    // The save is requested before the load, which is ignored if a transition is already running.
    StaticBus<EventSaveDataRoom>::Post();
    SceneLoaderHelper::Load(_sceneIndex);
}

void UIButtonLoadScene::ReadFields(UIButtonLoadScene& self, const engine::FieldReader& in) {
    UIButtonBase::ReadFields(self, in);
    in("sceneIndex", self._sceneIndex);
}

REGISTER_COMPONENT(UIButtonLoadScene, &UIButtonLoadScene::ReadFields);

}  // namespace game
