#pragma once
// A button that pops in: hidden at scale 0 when made, it grows to full size with a small
// overshoot each time it is shown, and drops back to 0 when hidden.
//
//   {"type": "UIButtonAnimation", "scaleDuration": 0.5}

#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
}

namespace game {

class UIButtonAnimation final : public MonoCached {
public:
    // Reads "scaleDuration" (seconds, 0 or more).
    static void ReadFields(UIButtonAnimation& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleDuration = 0.5f;
    engine::Tween _tween;
};

}  // namespace game
