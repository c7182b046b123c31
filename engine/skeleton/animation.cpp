/*
 * Indexes an animation's timelines by rig bone and slot and works out its duration. The
 * constructor fills both index tables once, and ForBone and ForSlot then answer without a search.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cassert>

namespace engine {

Animation::Animation(std::string name, std::vector<BoneTimelines> bones,
                     std::vector<SlotTimelines> slots, int boneCount, int slotCount)
    : _name(std::move(name)),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _boneIndex(static_cast<size_t>(boneCount), -1),
      _slotIndex(static_cast<size_t>(slotCount), -1) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const BoneTimelines& b = _bones[i];
        assert(b.bone >= 0 && b.bone < boneCount);
        // With entries for bones 4 and 1 in a rig of 6, _boneIndex becomes -1, 1, -1, -1, 0, -1.
        _boneIndex[static_cast<size_t>(b.bone)] = static_cast<int>(i);
        _duration =
            std::max({_duration, b.rotate.lastTime(), b.translate.lastTime(), b.scale.lastTime()});
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        const SlotTimelines& s = _slots[i];
        assert(s.slot >= 0 && s.slot < slotCount);
        _slotIndex[static_cast<size_t>(s.slot)] = static_cast<int>(i);
        _duration = std::max(_duration, s.color.lastTime());
        // Counts on the keys being in time order, so that back() is the latest.
        if (!s.attachment.empty()) _duration = std::max(_duration, s.attachment.back().time);
    }
}

const BoneTimelines* Animation::ForBone(int bone) const {
    if (bone < 0 || static_cast<size_t>(bone) >= _boneIndex.size()) return nullptr;
    const int at = _boneIndex[static_cast<size_t>(bone)];
    return at < 0 ? nullptr : &_bones[static_cast<size_t>(at)];
}

const SlotTimelines* Animation::ForSlot(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= _slotIndex.size()) return nullptr;
    const int at = _slotIndex[static_cast<size_t>(slot)];
    return at < 0 ? nullptr : &_slots[static_cast<size_t>(at)];
}

const std::optional<std::string>& AttachmentAt(const std::vector<AttachmentKey>& keys, float time) {
    assert(!keys.empty());
    // Needs keys sorted by time. upper_bound gives the first key after time, so the one before it
    // applies: with keys at 0.5, 1 and 2, time 1 finds the key at 2 and steps back to 1, while
    // time 0.2 gets the key at 0.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AttachmentKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().name : (next - 1)->name;
}

}  // namespace engine
