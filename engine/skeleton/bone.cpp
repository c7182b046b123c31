/*
 * Resets a bone's local pose from its setup data and chains that pose onto the parent's map.
 */
#include "engine/skeleton/bone.h"

namespace engine {

void Bone::SetToSetupPose() {
    _position = _data->position;
    _rotation = _data->rotation;
    _scale = _data->scale;
}

void Bone::UpdateSkeletonMatrix() {
    const Affine2D local = Affine2D::TRS(_position, _rotation, _scale);
    // The parent's map goes on the left, so the local pose applies first.
    _skeletonMatrix = _parent ? _parent->_skeletonMatrix * local : local;
}

}  // namespace engine
