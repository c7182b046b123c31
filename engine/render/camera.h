#pragma once
// An orthographic camera: what part of the world the screen shows, and conversions between screen
// pixels and world units.
//
// The camera looks along +z from its node's world position; smaller z is nearer the viewer and
// is drawn in front. The view is orthographicSize world units from the centre to the top edge,
// and as wide as the Screen's aspect ratio makes it. World y is up, screen y is down; the screen
// centre shows the camera's x and y. The node's rotation and scale are ignored.
//
// Clip planes are offsets along z from the camera's world z: what lies in
// [z + nearClipPlane, z + farClipPlane] is drawn. Orthographic views allow a negative near plane,
// and the defaults (-1000, 1000) show every depth a room uses (items lifted to z = -1000 in front)
// wherever the camera sits near z = 0.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
public:
    // The tag that makes a camera the main one.
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Half the view height in world units (> 0; smaller values are raised to a tiny minimum).
    [[nodiscard]] float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    // Screen width over height.
    [[nodiscard]] static float aspect();
    // Screen pixels per world unit at the current orthographic size.
    [[nodiscard]] float pixelsPerUnit() const;

    // What the screen is cleared to before this camera draws.
    [[nodiscard]] Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    [[nodiscard]] float nearClipPlane() const { return _near; }
    [[nodiscard]] float farClipPlane() const { return _far; }
    // near <= far, both offsets from the camera's z.
    void SetClipPlanes(float nearPlane, float farPlane);
    // A world z between the clip planes.
    [[nodiscard]] bool IsWithinClipPlanes(float worldZ) const;

    // Cameras draw in ascending depth (a higher one draws over a lower one).
    [[nodiscard]] int depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // The world point shown at a screen pixel, on the camera's plane (z = the camera's world z).
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 screenPosition) const;
    // The screen pixel where a world point shows (its z does not matter).
    [[nodiscard]] Vec2 WorldToScreen(Vec3 worldPosition) const;
    // The world rectangle the screen shows.
    [[nodiscard]] Rect visibleWorldRect() const;

    // The enabled camera tagged "MainCamera" in the current world, else the first camera enabled
    // there, else nullptr. Cameras being destroyed are skipped, so it never answers a dead one.
    [[nodiscard]] static Camera* main();
    // The enabled cameras of the current world in drawing order: by depth, then enabling order.
    [[nodiscard]] static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Vec2 center() const;

    float _orthographicSize = 5;
    Color _backgroundColor{0, 0, 0, 1};
    float _near = -1000;
    float _far = 1000;
    int _depth = 0;
};

}  // namespace engine
