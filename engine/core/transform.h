#pragma once
// Where a node is: local position (with z for depth), Euler angles in degrees and scale,
// and the cached world placement derived through the parent chain.
//
// The world map is a 2D affine transform: rotation about z, scale in x and y. Rotations about x and
// y are kept for the game and show as the flat projection of a card turning (x scale times cos y,
// y scale times cos x). World z is the parent's world z plus the local z.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Node;

class Transform {
public:
    explicit Transform(Node& owner) : _node(owner) {}
    Transform(const Transform&) = delete;  // lives inside its node
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Node& node() const { return _node; }
    // The parent's transform, or nullptr at a root.
    [[nodiscard]] Transform* parent() const;

    [[nodiscard]] Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    [[nodiscard]] Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    [[nodiscard]] Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 p);
    // World Euler angles: the sum of the local angles along the parent chain.
    [[nodiscard]] Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    // World scale as the product of local scales along the chain.
    [[nodiscard]] Vec3 lossyScale() const;

    // Local-to-world map in x and y.
    [[nodiscard]] const Affine2D& localToWorld() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec2 TransformVector(Vec2 local) const {
        return localToWorld().ApplyVector(local);
    }

    // Changes whenever this transform's world placement may have changed (also through a parent).
    // Systems that mirror transforms (physics) compare it to skip unmoved nodes.
    [[nodiscard]] uint64_t changeStamp() const;
    // Increases whenever any transform anywhere changes.
    [[nodiscard]] static uint64_t globalChangeStamp();

    // Marks this transform and its subtree for recomputation; called by setters and reparenting.
    void MarkDirty();

private:
    void Recompute() const;
    void MarkSubtreeDirty();

    Node& _node;
    Vec3 _localPosition;
    Vec3 _localEuler;
    Vec3 _localScale = Vec3::One();

    mutable bool _dirty = true;
    mutable Affine2D _world;
    mutable float _worldZ = 0;
    mutable Vec3 _worldEuler;
    mutable Vec3 _worldScale = Vec3::One();
    uint64_t _changeStamp = 0;
};

}  // namespace engine
