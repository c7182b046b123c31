#pragma once
// Demo: reports what enters and leaves the trigger collider on its node.

#include "engine/core/component.h"
#include "engine/physics/trigger_receiver.h"

namespace playtown {

class DemoSensor : public engine::Component, public engine::TriggerReceiver {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace playtown
