#include "game/framework/game_variables.h"

#include "engine/scene/component_registry.h"

namespace game {

void GameVariables::RemoveCharacter() {
    // Resolving by id needs no complete type: the room's animation component lives elsewhere.
    if (engine::Object::Resolve(CharacterAnimation.id())) CharacterAnimation.Reset();
}

void GameVariables::StartShowRate() {
    isCantShowRate = true;
    if (world().tasks().IsRunning(_rateTask)) StopTask(_rateTask);
    _rateTask = StartTask(Rate());
}

engine::FrameTask GameVariables::Rate() {
    co_await engine::WaitSeconds{kRateCooldownSeconds};
    isCantShowRate = false;
}

REGISTER_COMPONENT(GameVariables);

}  // namespace game
