#pragma once
// A posable instance of a rig: its bones with their current pose, its slots with their current
// colour and attachment, and the skin they take attachments from.
//
// Posing, each frame: an AnimationState applies its tracks (bones start again from the setup
// pose), then UpdateWorldTransforms computes every bone's map in the skeleton's space. The
// skeleton's space is rig units with y up; its view places it in the world or on a canvas.
//
// Bones and slots live as long as the skeleton and never move: pointers to them stay good.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton_part.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/slot.h"

namespace engine {

class SkeletonData;

class Skeleton {
public:
    // In the setup pose, wearing the rig's default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;  // bones and slots point into it
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *_data; }

    [[nodiscard]] std::vector<Bone>& bones() { return _bones; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return _bones; }
    // Slots in draw order.
    [[nodiscard]] std::vector<Slot>& slots() { return _slots; }
    [[nodiscard]] const std::vector<Slot>& slots() const { return _slots; }
    // By name, or nullptr.
    [[nodiscard]] Bone* FindBone(std::string_view name);
    [[nodiscard]] Slot* FindSlot(std::string_view name);

    [[nodiscard]] const Skin& skin() const { return _skin; }
    // Wears a copy of skin: every slot looks its attachment up again in it (then in the default
    // skin). Combine skins first (Skin::AddSkin) to wear several.
    void SetSkin(const Skin& skin);
    // Wears the rig's skin of that name; false, changing nothing, when there is none.
    bool SetSkin(std::string_view name);
    // The attachment (slot, name) of the skin worn, else of the rig's default skin, or nullptr.
    [[nodiscard]] const Attachment* FindAttachment(int slot, std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Every slot back to its setup colour and attachment.
    void SetSlotsToSetupPose();

    // Computes every bone's map from its local pose, parents first.
    void UpdateWorldTransforms();

    // Appends a part for every slot showing an attachment, in draw order, placed by toWorld (from
    // the skeleton's space to where it is drawn) and tinted by tint.
    void CollectParts(const Affine2D& toWorld, Color tint, std::vector<SkeletonPart>& out) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _skin{"default"};
};

}  // namespace engine
