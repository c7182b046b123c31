#pragma once
// Removes its node a while after it is shown: destroys it, or only deactivates it
// (deactiveOnly), after `delay` seconds of real time, then raises eventDestruct. Hidden before
// then, it waits the whole delay again when shown again.
//
//   {"type": "AutoDestructObject", "delay": 1.5, "deactiveOnly": true}

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
}

namespace game {

class AutoDestructObject final : public MonoCached {
public:
    engine::Signal<> eventDestruct;

    // Reads "delay" (seconds, 0 or more) and "deactiveOnly".
    static void ReadFields(AutoDestructObject& self, const engine::FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Destruct();

    float _delay = 0;
    bool _deactiveOnly = false;
    engine::Tween _tween;
};

}  // namespace game
