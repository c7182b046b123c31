/*
 * Caches world placement lazily: setters store local values and mark the subtree dirty, and world
 * getters recompute through the parent chain only when their own flag is set. Change stamps work
 * apart from the flags, so a caller can detect movement without forcing a recompute. All stamps
 * come from one counter, which makes stamps of different transforms comparable.
 */
#include "engine/core/transform.h"

#include "engine/core/node.h"

namespace engine {
namespace {
uint64_t s_globalChangeStamp = 1;
}

uint64_t Transform::globalChangeStamp() {
    return s_globalChangeStamp;
}

Transform* Transform::parent() const {
    Node* p = _node.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkDirty() {
    // Stamped even when already dirty, so a second move before any read is still noticed.
    _changeStamp = ++s_globalChangeStamp;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // A dirty transform's subtree is dirty already: recomputing a child recomputes its parent
    // first.
    if (_dirty) return;
    _dirty = true;
    for (Node* child : _node.children())
        child->transform().MarkSubtreeDirty();
}

uint64_t Transform::changeStamp() const {
    uint64_t stamp = _changeStamp;
    // Only the transform that moved is stamped, so the newest stamp up the chain counts: own 3 and
    // parent 7 give 7.
    for (const Transform* p = parent(); p; p = p->parent())
        stamp = std::max(stamp, p->_changeStamp);
    return stamp;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    _localEuler = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkDirty();
}

void Transform::Recompute() const {
    // A y angle of 60 halves the width in the map, while _worldScale below keeps the full scale.
    const float cy = std::cos(_localEuler.y * kDegToRad);
    const float cx = std::cos(_localEuler.x * kDegToRad);
    Affine2D local =
        Affine2D::TRS(_localPosition.xy(), _localEuler.z, {_localScale.x * cy, _localScale.y * cx});
    if (Transform* p = parent()) {
        // Brings the parent's whole cache up to date, so its _worldZ, _worldEuler and _worldScale
        // can be read directly below.
        const Affine2D& pw = p->localToWorld();
        _world = pw * local;
        _worldZ = p->_worldZ + _localPosition.z;
        _worldEuler = p->_worldEuler + _localEuler;
        _worldScale = Vec3::Scale(p->_worldScale, _localScale);
    } else {
        _world = local;
        _worldZ = _localPosition.z;
        _worldEuler = _localEuler;
        _worldScale = _localScale;
    }
    _dirty = false;
}

const Affine2D& Transform::localToWorld() const {
    if (_dirty) Recompute();
    return _world;
}

Vec3 Transform::position() const {
    // Must come before _worldZ is read, since this call refreshes both.
    const Affine2D& w = localToWorld();
    return {w.tx, w.ty, _worldZ};
}

void Transform::SetPosition(Vec3 p) {
    if (Transform* par = parent()) {
        Vec2 local = par->localToWorld().Inverse().Apply(p.xy());
        // Depth is only offset, not rotated or scaled: world z 5 under a parent at z 2 is stored
        // as 3.
        SetLocalPosition({local.x, local.y, p.z - par->position().z});
    } else {
        SetLocalPosition(p);
    }
}

Vec3 Transform::eulerAngles() const {
    if (_dirty) Recompute();
    return _worldEuler;
}

void Transform::SetEulerAngles(Vec3 e) {
    Transform* par = parent();
    SetLocalEulerAngles(par ? e - par->eulerAngles() : e);
}

Vec3 Transform::lossyScale() const {
    if (_dirty) Recompute();
    return _worldScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = localToWorld().Apply(local.xy());
    return {p.x, p.y, _worldZ + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = localToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - _worldZ};
}

}  // namespace engine
