#include "game/framework/game_singleton.h"

#include "engine/backend/screenshots.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"

namespace game {

std::string GameSingleton::IsNewVersion() {
    const GameSingleton* self = instance();
    return self ? self->_isNewVersion : std::string();
}

void GameSingleton::SetIsNewVersion(std::string version) {
    if (GameSingleton* self = instance()) self->_isNewVersion = std::move(version);
}

void GameSingleton::Awake() {
    MonoSingleton::Awake();
    if (!isInstance()) return;
    // In the first scene this runs before the start-up hook, whose mobile cap then wins.
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

void GameSingleton::Start() {
    _isNewVersion = engine::Application::version();
}

void GameSingleton::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
    // Captured into the data directory once the frame is drawn.
    engine::Screenshots::Capture("screenshot" + std::to_string(_indexScreenShot) + ".png");
    ++_indexScreenShot;
}

REGISTER_COMPONENT(GameSingleton);

}  // namespace game
