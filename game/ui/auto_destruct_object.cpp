/*
 * A delayed call started on enable and killed on disable or destroy ends in Destruct, which hides
 * or destroys the node and then raises the signal.
 */
#include "game/ui/auto_destruct_object.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_field_checks.h"

namespace game {

void AutoDestructObject::OnEnable() {
    _tween.Kill();
    _tween = engine::Tweens::SystemOf(*this)
                 .DelayedCall(
                     _delay, [this] { Destruct(); }, true)
                 .SetTarget(*this);
}

void AutoDestructObject::Destruct() {
    if (_deactiveOnly)
        nodeCached().SetActive(false);
    else
        nodeCached().Destroy();
    // Listeners run after the node has been switched off or told to destroy itself, so they must
    // not count on it being active.
    eventDestruct.Raise();
}

void AutoDestructObject::OnDisable() {
    _tween.Kill();
}

void AutoDestructObject::OnDestroy() {
    _tween.Kill();
}

void AutoDestructObject::ReadFields(AutoDestructObject& self, const engine::FieldReader& in) {
    internal::ReadSeconds(in, "delay", self._delay);
    in("deactiveOnly", self._deactiveOnly);
}

REGISTER_COMPONENT(AutoDestructObject, &AutoDestructObject::ReadFields);

}  // namespace game
