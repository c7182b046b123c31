/*
 * Changes chosen components of a transform by reading the whole vector, replacing or combining
 * those components and writing the whole vector back. The setters for one to two axes pass a bit
 * mask to a helper for the property concerned, while the scale multipliers share one
 * component-wise product and the moves add an offset to the world position. Nothing is remembered
 * between calls, so each result depends on the transform's values at that moment. The child
 * helpers work on the transform's node.
 */
#include "game/framework/transform_extensions.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/transform.h"
#include "game/framework/node_extensions.h"

namespace game {

namespace {

using engine::Vec3;

// Bit flags, so axes combine with |: kX | kZ is 1 | 4 = 5, which With reads as x and z but not y.
enum Axes { kX = 1, kY = 2, kZ = 4 };

// v with the chosen axes taken from values.
Vec3 With(Vec3 v, int axes, Vec3 values) {
    // v is a by-value copy, so the edits don't touch the caller's vector. With v = (1, 2, 3), axes
    // = kX | kZ and values = (9, 0, 7) the result is (9, 2, 7): the 0 given for y is never read.
    if (axes & kX) v.x = values.x;
    if (axes & kY) v.y = values.y;
    if (axes & kZ) v.z = values.z;
    return v;
}

// Getter and setter must use the same space. Writing a local position back as a world one would
// move the untouched axes too whenever a parent is displaced.
void SetPosition(engine::Transform& t, int axes, Vec3 values) {
    t.SetPosition(With(t.position(), axes, values));
}
void SetLocalPosition(engine::Transform& t, int axes, Vec3 values) {
    t.SetLocalPosition(With(t.localPosition(), axes, values));
}
void SetLocalScale(engine::Transform& t, int axes, Vec3 values) {
    t.SetLocalScale(With(t.localScale(), axes, values));
}
// The angles outside the mask are written back just as eulerAngles() reports them at this moment.
void SetEuler(engine::Transform& t, int axes, Vec3 values) {
    t.SetEulerAngles(With(t.eulerAngles(), axes, values));
}
void SetLocalEuler(engine::Transform& t, int axes, Vec3 values) {
    t.SetLocalEulerAngles(With(t.localEulerAngles(), axes, values));
}
// Factor 1 keeps an axis, 0 flattens it and a negative one mirrors it. Calls compound: scaling by
// 2 twice gives 4 times the size.
void MultiplyScale(engine::Transform& t, Vec3 factors) {
    t.SetLocalScale(Vec3::Scale(t.localScale(), factors));
}

}  // namespace

// Here and in the setters below, the zeros only fill slots that the mask leaves out; they never
// reach the transform.
void TransformExtensions::SetX(Transform& t, float x) {
    SetPosition(t, kX, {x, 0, 0});
}
void TransformExtensions::SetY(Transform& t, float y) {
    SetPosition(t, kY, {0, y, 0});
}
void TransformExtensions::SetZ(Transform& t, float z) {
    SetPosition(t, kZ, {0, 0, z});
}
void TransformExtensions::SetXY(Transform& t, float x, float y) {
    SetPosition(t, kX | kY, {x, y, 0});
}
void TransformExtensions::SetXZ(Transform& t, float x, float z) {
    SetPosition(t, kX | kZ, {x, 0, z});
}
void TransformExtensions::SetYZ(Transform& t, float y, float z) {
    SetPosition(t, kY | kZ, {0, y, z});
}

void TransformExtensions::SetLocalX(Transform& t, float x) {
    SetLocalPosition(t, kX, {x, 0, 0});
}
void TransformExtensions::SetLocalY(Transform& t, float y) {
    SetLocalPosition(t, kY, {0, y, 0});
}
void TransformExtensions::SetLocalZ(Transform& t, float z) {
    SetLocalPosition(t, kZ, {0, 0, z});
}
void TransformExtensions::SetLocalXY(Transform& t, float x, float y) {
    SetLocalPosition(t, kX | kY, {x, y, 0});
}
void TransformExtensions::SetLocalXZ(Transform& t, float x, float z) {
    SetLocalPosition(t, kX | kZ, {x, 0, z});
}
void TransformExtensions::SetLocalYZ(Transform& t, float y, float z) {
    SetLocalPosition(t, kY | kZ, {0, y, z});
}

void TransformExtensions::SetScaleX(Transform& t, float x) {
    SetLocalScale(t, kX, {x, 0, 0});
}
void TransformExtensions::SetScaleY(Transform& t, float y) {
    SetLocalScale(t, kY, {0, y, 0});
}
void TransformExtensions::SetScaleZ(Transform& t, float z) {
    SetLocalScale(t, kZ, {0, 0, z});
}
void TransformExtensions::SetScaleXY(Transform& t, float x, float y) {
    SetLocalScale(t, kX | kY, {x, y, 0});
}
void TransformExtensions::SetScaleXY(Transform& t, float xy) {
    SetScaleXY(t, xy, xy);
}
// Replaces all three components, so the current scale needn't be read first.
void TransformExtensions::SetScale(Transform& t, float xyz) {
    t.SetLocalScale({xyz, xyz, xyz});
}
void TransformExtensions::SetScale(Transform& t, float x, float y, float z) {
    t.SetLocalScale({x, y, z});
}

// Sets the angle rather than adding to it: calling this twice with 30 still leaves 30.
void TransformExtensions::SetRotationX(Transform& t, float degrees) {
    SetEuler(t, kX, {degrees, 0, 0});
}
void TransformExtensions::SetRotationY(Transform& t, float degrees) {
    SetEuler(t, kY, {0, degrees, 0});
}
void TransformExtensions::SetRotationZ(Transform& t, float degrees) {
    SetEuler(t, kZ, {0, 0, degrees});
}
void TransformExtensions::SetLocalRotationX(Transform& t, float degrees) {
    SetLocalEuler(t, kX, {degrees, 0, 0});
}
void TransformExtensions::SetLocalRotationY(Transform& t, float degrees) {
    SetLocalEuler(t, kY, {0, degrees, 0});
}
void TransformExtensions::SetLocalRotationZ(Transform& t, float degrees) {
    SetLocalEuler(t, kZ, {0, 0, degrees});
}

// The offset runs along the world axis, so a rotated node moves in the same direction as an
// unrotated one.
void TransformExtensions::TranslateX(Transform& t, float dx) {
    TranslateXY(t, dx, 0);
}
void TransformExtensions::TranslateY(Transform& t, float dy) {
    TranslateXY(t, 0, dy);
}
void TransformExtensions::TranslateZ(Transform& t, float dz) {
    t.SetPosition(t.position() + Vec3{0, 0, dz});
}
void TransformExtensions::TranslateXY(Transform& t, float dx, float dy) {
    t.SetPosition(t.position() + Vec3{dx, dy, 0});
}

// The untouched axes get factor 1, not 0 as in the setters, because here every component is
// multiplied in.
void TransformExtensions::ScaleByX(Transform& t, float factor) {
    MultiplyScale(t, {factor, 1, 1});
}
void TransformExtensions::ScaleByY(Transform& t, float factor) {
    MultiplyScale(t, {1, factor, 1});
}
void TransformExtensions::ScaleByZ(Transform& t, float factor) {
    MultiplyScale(t, {1, 1, factor});
}
void TransformExtensions::ScaleByXY(Transform& t, float fx, float fy) {
    MultiplyScale(t, {fx, fy, 1});
}
void TransformExtensions::ScaleByXY(Transform& t, float factor) {
    ScaleByXY(t, factor, factor);
}
void TransformExtensions::ScaleBy(Transform& t, float factor) {
    MultiplyScale(t, {factor, factor, factor});
}

// Rotates the offset from point in the xy plane, then turns the node by the same angle. With point
// (1, 0, 0), position (3, 0, 5) and 90 degrees, the offset (2, 0, 5) becomes (0, 2, 5) and the
// node lands at about (1, 2, 5). Its world z is kept, since point.z is subtracted and added back.
void TransformExtensions::RotateAroundZ(Transform& t, Vec3 point, float degrees) {
    const float r = degrees * engine::kDegToRad, cs = std::cos(r), sn = std::sin(r);
    const Vec3 from = t.position() - point;
    t.SetPosition(point + Vec3{from.x * cs - from.y * sn, from.x * sn + from.y * cs, from.z});
    // The sum isn't wrapped here: an angle of 350 turned by 90 is passed on as 440.
    SetRotationZ(t, t.eulerAngles().z + degrees);
}

void TransformExtensions::DestroyChildren(Transform& t) {
    NodeExtensions::DestroyChildren(t.node());
}
void TransformExtensions::SetActiveChildren(Transform& t, bool isActive) {
    NodeExtensions::SetActiveChildren(t.node(), isActive);
}
// Returns a separate list, so the caller can detach or add children while walking it. The pointers
// don't own anything and are valid only while those children exist.
std::vector<engine::Transform*> TransformExtensions::GetChildren(const Transform& t) {
    std::vector<Transform*> children;
    for (engine::Node* child : t.node().children())
        children.push_back(&child->transform());
    return children;
}

}  // namespace game
