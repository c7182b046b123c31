#pragma once
// Demo: casts a ray straight down from its node every few seconds and lists what it meets, and
// names what is under the finger at each press.

#include "engine/core/component.h"

namespace playtown {

class DemoProbe : public engine::Component {
public:
    float interval = 1;   // seconds between rays
    float distance = 20;  // how far down a ray looks

protected:
    void Start() override;
    void Update() override;

private:
    engine::FrameTask CastEvery();
    void CastDown();
};

}  // namespace playtown
