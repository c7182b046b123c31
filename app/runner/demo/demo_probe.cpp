/*
 * Logs what physics finds in two ways: a task begun in Start casts a ray down at intervals, while
 * Update looks up the point under the pointer on a press. Both query the world's Physics2D and
 * change nothing in it.
 */
#include "app/runner/demo/demo_probe.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"

namespace playtown {

using namespace engine;

namespace {

std::string Format(float value) {
    char text[32];
    // snprintf stops at 31 characters, so a huge float is cut short rather than overrunning text.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void DemoProbe::Start() {
    StartTask(CastEvery());
}

FrameTask DemoProbe::CastEvery() {
    for (;;) {
        // Casting comes before the wait, so the first line does not take an interval to appear.
        CastDown();
        co_await WaitSeconds{interval};
    }
}

void DemoProbe::CastDown() {
    const Vec3 from = transform().position();
    std::string line = "demo: ray from (" + Format(from.x) + ", " + Format(from.y) + ") hits";
    const auto hits = world().System<Physics2D>().RaycastAll({from.x, from.y}, {0, -1}, distance);
    if (hits.empty()) line += " nothing";
    for (const RaycastHit2D& hit : hits)
        line += " " + hit.collider->attachedNode().name() + " at " + Format(hit.distance);
    Log::Info(line);
}

void DemoProbe::Update() {
    auto& input = world().System<InputSystem>();
    Camera* camera = Camera::main();
    // Without a main camera the pointer's screen position cannot be turned into a world point, so
    // the press is ignored.
    if (!input.pointerPressed() || camera == nullptr) return;
    const Vec3 at = camera->ScreenToWorld(input.pointerPosition());
    Collider2D* touched = world().System<Physics2D>().OverlapPoint({at.x, at.y});
    Log::Info("demo: touched " +
              (touched ? touched->attachedNode().name() : std::string("nothing")) + " at (" +
              Format(at.x) + ", " + Format(at.y) + ")");
}

REGISTER_COMPONENT(DemoProbe, [](DemoProbe& self, const FieldReader& in) {
    in("interval", self.interval);
    in("distance", self.distance);
});

}  // namespace playtown
