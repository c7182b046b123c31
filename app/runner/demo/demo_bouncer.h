#pragma once
// Demo: bobs its node up and down for ever with a yoyo tween, and says so at each turn.

#include "engine/core/component.h"

namespace playtown {

class DemoBouncer : public engine::Component {
public:
    float height = 2;  // how far up it goes, in world units
    float period = 1;  // seconds for one way

protected:
    void Start() override;

private:
    int _turns = 0;
};

}  // namespace playtown
