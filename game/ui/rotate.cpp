/*
 * Keeps its own copy of the local angles from Start, so a rotation set elsewhere later is
 * overwritten by the next Update.
 */
#include "game/ui/rotate.h"

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"

namespace game {

void Rotate::Start() {
    _angles = transform().localEulerAngles();
}

void Rotate::Update() {
    _angles.y += kDegreesPerSecond * world().time().deltaTime;
    transform().SetLocalEulerAngles(_angles);
}

REGISTER_COMPONENT(Rotate);

}  // namespace game
