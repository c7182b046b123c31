#pragma once
// Spins its node about the vertical axis, 100 degrees a second of game time (a coin, a loading
// star).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Rotate final : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vec3 _angles;
};

}  // namespace game
