#pragma once
// Setters that change some components of a transform and keep the rest, plus small moves and
// child helpers. Position and rotation setters without "Local" work in world space; scale is
// always the local scale.

#include <vector>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game {

class TransformExtensions {
public:
    using Transform = engine::Transform;

    // World position.
    static void SetX(Transform& t, float x);
    static void SetY(Transform& t, float y);
    static void SetZ(Transform& t, float z);
    static void SetXY(Transform& t, float x, float y);
    static void SetXZ(Transform& t, float x, float z);
    static void SetYZ(Transform& t, float y, float z);

    // Local position.
    static void SetLocalX(Transform& t, float x);
    static void SetLocalY(Transform& t, float y);
    static void SetLocalZ(Transform& t, float z);
    static void SetLocalXY(Transform& t, float x, float y);
    static void SetLocalXZ(Transform& t, float x, float z);
    static void SetLocalYZ(Transform& t, float y, float z);

    // Local scale.
    static void SetScaleX(Transform& t, float x);
    static void SetScaleY(Transform& t, float y);
    static void SetScaleZ(Transform& t, float z);
    static void SetScaleXY(Transform& t, float x, float y);
    static void SetScaleXY(Transform& t, float xy);
    static void SetScale(Transform& t, float xyz);
    static void SetScale(Transform& t, float x, float y, float z);

    // Euler angles in degrees: world, then local.
    static void SetRotationX(Transform& t, float degrees);
    static void SetRotationY(Transform& t, float degrees);
    static void SetRotationZ(Transform& t, float degrees);
    static void SetLocalRotationX(Transform& t, float degrees);
    static void SetLocalRotationY(Transform& t, float degrees);
    static void SetLocalRotationZ(Transform& t, float degrees);

    // Adds to the world position.
    static void TranslateX(Transform& t, float dx);
    static void TranslateY(Transform& t, float dy);
    static void TranslateZ(Transform& t, float dz);
    static void TranslateXY(Transform& t, float dx, float dy);

    // Multiplies the local scale.
    static void ScaleByX(Transform& t, float factor);
    static void ScaleByY(Transform& t, float factor);
    static void ScaleByZ(Transform& t, float factor);
    static void ScaleByXY(Transform& t, float fx, float fy);
    static void ScaleByXY(Transform& t, float factor);
    static void ScaleBy(Transform& t, float factor);

    // Turns the node about the z axis through a world point: its world position swings around
    // point and its world z angle grows by degrees.
    static void RotateAroundZ(Transform& t, engine::Vec3 point, float degrees);

    // The node's children (see NodeExtensions).
    static void DestroyChildren(Transform& t);
    static void SetActiveChildren(Transform& t, bool isActive);
    [[nodiscard]] static std::vector<Transform*> GetChildren(const Transform& t);
};

}  // namespace game
