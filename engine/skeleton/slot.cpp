/*
 * Tracks which attachment a slot shows, as a name plus the pointer found for it. The name outlives
 * a failed lookup, so a later skin change can still resolve it.
 */
#include "engine/skeleton/slot.h"

#include "engine/skeleton/skeleton.h"

namespace engine {

// Only addresses are stored, since the skeleton is still being built when it creates its slots.
Slot::Slot(Skeleton& skeleton, int index, Bone& bone)
    : _skeleton(&skeleton), _index(index), _bone(&bone) {}

const SlotData& Slot::data() const {
    return _skeleton->data().slots()[static_cast<size_t>(_index)];
}

void Slot::SetAttachment(std::string_view name) {
    // Animations key attachments every frame: only a change is looked up.
    if (name == _attachmentName && (_attachment || name.empty())) return;
    _attachmentName = name;
    ResolveAttachment();
}

void Slot::ResolveAttachment() {
    _attachment =
        _attachmentName.empty() ? nullptr : _skeleton->FindAttachment(_index, _attachmentName);
}

void Slot::SetToSetupPose() {
    _color = data().color;
    SetAttachment(data().attachment);
}

}  // namespace engine
