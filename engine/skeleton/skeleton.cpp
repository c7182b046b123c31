/*
 * Builds live bones and slots from shared rig data, poses them and turns them into drawable parts.
 * Slots hold pointers into either the worn skin, which is a copy owned here, or the rig's default
 * skin, so each change of skin has to be followed by a new lookup in every slot. Bone poses reach
 * the drawn parts only through the matrices that UpdateWorldTransforms computes, so that call
 * belongs between posing and collecting.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Reserved first, so the parents' and bones' addresses hold.
    _bones.reserve(_data->bones().size());
    // A parent's address is taken while the list is still growing, so its index must be lower than
    // the bone's own: bone 2 with parent 0 points at _bones[0], which already exists.
    for (const BoneData& bone : _data->bones())
        _bones.emplace_back(bone,
                            bone.parent < 0 ? nullptr : &_bones[static_cast<size_t>(bone.parent)]);
    _slots.reserve(_data->slots().size());
    for (size_t i = 0; i < _data->slots().size(); ++i)
        _slots.emplace_back(*this, static_cast<int>(i),
                            _bones[static_cast<size_t>(_data->slots()[i].bone)]);
    // The skin has to be in place before the setup pose, because resetting the slots looks their
    // attachments up in it.
    _skin = _data->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransforms();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = _data->FindBone(name);
    return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = _data->FindSlot(name);
    return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

void Skeleton::SetSkin(const Skin& skin) {
    // Assigning replaces the entries the slots point at, hence the lookup for every slot right
    // after. Passing the worn skin itself skips the copy but still refreshes the slots.
    if (&skin != &_skin) _skin = skin;
    for (Slot& slot : _slots)
        slot.ResolveAttachment();
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = _data->FindSkin(name);
    if (!skin) return false;
    SetSkin(*skin);
    return true;
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (const Attachment* attachment = _skin.Find(slot, name)) return attachment;
    return _data->defaultSkin().Find(slot, name);
}

// Resets local poses, colours and attachments but leaves the bones' matrices as they were until
// UpdateWorldTransforms runs.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones)
        bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : _slots)
        slot.SetToSetupPose();
}

void Skeleton::UpdateWorldTransforms() {
    // Parents are listed before their children, so one pass in order is enough.
    for (Bone& bone : _bones)
        bone.UpdateSkeletonMatrix();
}

void Skeleton::CollectParts(const Affine2D& toWorld, Color tint,
                            std::vector<SkeletonPart>& out) const {
    for (const Slot& slot : _slots) {
        const Attachment* attachment = slot.attachment();
        if (!attachment) continue;
        const Sprite& sprite = Sprites::Find(attachment->sprite);
        // Applied right to left: attachment to bone, bone to skeleton, skeleton to the target
        // space.
        const Affine2D place = toWorld * slot.bone().skeletonMatrix() * attachment->ToBone();
        const Color c = slot.color();
        out.push_back(
            {attachment->sprite,
             SpritePose::Place(sprite.worldSize(), attachment->pivot.value_or(sprite.pivot), place,
                               false, false),
             {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
    }
}

}  // namespace engine
