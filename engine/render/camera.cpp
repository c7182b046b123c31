/*
 * Maps between world units and screen pixels for an orthographic view, and keeps the list of
 * enabled cameras. Both point conversions go through pixelsPerUnit, which is worked out from the
 * current screen height and view size at each call. OnEnable and OnDisable maintain one list
 * shared by all worlds; main and allCameras filter it by the current world whenever they are
 * asked.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cassert>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"

namespace engine {
namespace {

// Above zero because pixelsPerUnit divides by the size.
constexpr float kMinOrthographicSize = 1e-4f;

// Enabled cameras of every world, in enabling order. Handles, so a camera that somehow left
// without OnDisable reads as empty instead of dangling.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// The enabled cameras of the current world, not being destroyed, in enabling order.
std::vector<Camera*> EnabledInCurrentWorld() {
    std::vector<Camera*> out;
    const World* current = World::Current();
    for (const Ref<Camera>& ref : EnabledCameras())
        if (Camera* c = ref.get(); c && !c->isDestroying() && &c->world() == current)
            out.push_back(c);
    return out;
}

// A zero-sized screen (a minimised window) still gives finite conversions.
float ScreenWidth() {
    return static_cast<float>(std::max(Screen::width(), 1));
}
float ScreenHeight() {
    return static_cast<float>(std::max(Screen::height(), 1));
}

}  // namespace

void Camera::SetOrthographicSize(float halfHeight) {
    // Not an assert: an overshooting zoom tween may pass through zero.
    _orthographicSize = std::max(halfHeight, kMinOrthographicSize);
}

float Camera::aspect() {
    return ScreenWidth() / ScreenHeight();
}

float Camera::pixelsPerUnit() const {
    // A screen 720 pixels high with a size of 5 gives 720 / 10 = 72 pixels per unit.
    return ScreenHeight() / (2 * _orthographicSize);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    assert(nearPlane <= farPlane && "near clip plane beyond the far one");
    // With asserts compiled out, swapped planes are put in order; left swapped, they would make
    // IsWithinClipPlanes reject every z.
    _near = std::min(nearPlane, farPlane);
    _far = std::max(nearPlane, farPlane);
}

bool Camera::IsWithinClipPlanes(float worldZ) const {
    const float offset = worldZ - transform().position().z;
    return offset >= _near && offset <= _far;
}

Vec3 Camera::ScreenToWorld(Vec2 screenPosition) const {
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    // The y term is subtracted because screen y runs down. At 1280x720, size 5 and a camera at the
    // origin, pixel (1280, 0) gives x = 640 / 72 = 8.89 and y = 360 / 72 = 5.
    return {c.x + (screenPosition.x - ScreenWidth() / 2) / ppu,
            c.y - (screenPosition.y - ScreenHeight() / 2) / ppu, transform().position().z};
}

Vec2 Camera::WorldToScreen(Vec3 worldPosition) const {
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    return {ScreenWidth() / 2 + (worldPosition.x - c.x) * ppu,
            ScreenHeight() / 2 - (worldPosition.y - c.y) * ppu};
}

Rect Camera::visibleWorldRect() const {
    const float halfWidth = _orthographicSize * aspect();
    const Vec2 c = center();
    // Starts at the lower-left corner, as world y points up.
    return {c.x - halfWidth, c.y - _orthographicSize, 2 * halfWidth, 2 * _orthographicSize};
}

Vec2 Camera::center() const {
    return transform().position().xy();
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = EnabledInCurrentWorld();
    // The list is in enabling order, so of several tagged cameras the one enabled first wins.
    auto tagged = std::ranges::find_if(
        cameras, [](const Camera* c) { return c->node().CompareTag(kMainCameraTag); });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = EnabledInCurrentWorld();
    // Stable, since cameras of equal depth must keep their enabling order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    // Handles that have become empty are swept out along with this camera's own.
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& ref) { return !ref || ref == this; });
}

REGISTER_COMPONENT(Camera, [](Camera& self, const FieldReader& in) {
    in("orthographicSize", [&self](float size) { self.SetOrthographicSize(size); });
    in("backgroundColor", [&self](Color color) { self.SetBackgroundColor(color); });
    in("depth", [&self](int depth) { self.SetDepth(depth); });
    in("clipPlanes", [&self](Vec2 planes) { self.SetClipPlanes(planes.x, planes.y); });
});

}  // namespace engine
