/*
 * Handles entering and leaving the dress scene through values shared in GameVariables. Awake wires
 * the back button and notes this scene's build index, Start takes up a waiting character request
 * and starts the music, and Back loads the next scene. OnDestroy unhooks the button and stops the
 * music.
 */
#include "game/screens/dress_scene_manager.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_script.h"
#include "game/audio/factory_sound.h"
#include "game/framework/game_events.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/navigation/scene_loader_helper.h"

namespace game {

void DressSceneManager::Awake() {
    if (buttonBack) _backToken = buttonBack->onClick.Add([this] { Back(); });
    if (GameVariables* variables = GameVariables::instance()) {
        if (const engine::Scene* scene = node().scene())
            variables->LastSceneIndexRate = scene->buildIndex();
    }
}

void DressSceneManager::Start() {
    GameVariables* variables = GameVariables::instance();
    if (variables && variables->CharacterIndex != -1) {
        // -1 means no request; it is reset before the post, so one request opens the screen once.
        variables->CharacterIndex = -1;
        // Posted from Start because listeners such as the tab manager subscribe in Awake.
        StaticBus<EventCostumeChoiceStart>::Post({0});
    }
    if (const FactorySound* sounds = FactorySound::instance())
        _audioScript = AudioManager::Play(sounds->cityBGM, true);
}

void DressSceneManager::Back() {
    // A second press must not load again: LastSceneIndex is already -1 by then, so it would ask
    // for the default scene instead.
    if (_leaving) return;
    GameVariables* variables = GameVariables::instance();
    const int remembered = variables ? variables->LastSceneIndex : -1;
    _leaving = true;
    // A remembered index of 3 loads scene 3; -1, or no GameVariables at all, loads scene 1.
    SceneLoaderHelper::Load(remembered >= 0 ? remembered : kDefaultSceneIndex);
    if (variables) variables->LastSceneIndex = -1;
}

void DressSceneManager::OnDestroy() {
    // The handler captures a bare this, so it must come off the button before this object is gone.
    if (engine::Button* back = buttonBack.get()) back->onClick.Remove(_backToken);
    if (_audioScript) _audioScript->Stop();
    _audioScript = {};
}

void DressSceneManager::ReadFields(DressSceneManager& self, const engine::FieldReader& in) {
    in("buttonBack", self.buttonBack);
}

REGISTER_COMPONENT(DressSceneManager, &DressSceneManager::ReadFields);

}  // namespace game
