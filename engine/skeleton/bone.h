#pragma once
// One bone of a skeleton: its local pose (relative to its parent) and the world map that pose
// gives it, in the skeleton's own space. Skeleton::UpdateWorldTransforms computes the maps, parents
// first.

#include <string>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }

    [[nodiscard]] const BoneData& data() const { return *_data; }
    [[nodiscard]] const std::string& name() const { return _data->name; }
    // nullptr for a root bone.
    [[nodiscard]] Bone* parent() const { return _parent; }

    [[nodiscard]] Vec2 localPosition() const { return _position; }
    void SetLocalPosition(Vec2 position) { _position = position; }
    [[nodiscard]] float localRotation() const { return _rotation; }  // degrees
    void SetLocalRotation(float degrees) { _rotation = degrees; }
    [[nodiscard]] Vec2 localScale() const { return _scale; }
    void SetLocalScale(Vec2 scale) { _scale = scale; }
    void SetToSetupPose();

    // From the bone's space to the skeleton's, as of the last UpdateWorldTransforms.
    [[nodiscard]] const Affine2D& skeletonMatrix() const { return _skeletonMatrix; }
    // Computes skeletonMatrix from the local pose and the parent's map (already updated).
    void UpdateSkeletonMatrix();

private:
    const BoneData* _data;
    Bone* _parent;
    Vec2 _position;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    Affine2D _skeletonMatrix;
};

}  // namespace engine
