/*
 * Logs both nodes' names when a collider enters or leaves. It keeps no state and has no fields to
 * load, so it registers without a field reader.
 */
#include "app/runner/demo/demo_sensor.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component_registry.h"

namespace playtown {

void DemoSensor::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Log::Info("demo: " + other.attachedNode().name() + " entered " + node().name());
}

void DemoSensor::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Log::Info("demo: " + other.attachedNode().name() + " left " + node().name());
}

REGISTER_COMPONENT(DemoSensor);

}  // namespace playtown
