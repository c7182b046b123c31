#pragma once
// A named animation of a rig: keys for some bones (turn, move, scale) and some slots (attachment
// shown, colour). Its duration is its last key's time.
//
// Bone keys are relative to the bone's setup pose: a turn adds degrees to the setup rotation, a
// move adds to the setup position, a scale multiplies the setup scale. Slot keys are absolute:
// the colour and the attachment shown. What an animation does not key, it leaves alone.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/timeline.h"

namespace engine {

struct BoneTimelines {
    int bone = -1;  // index in the rig
    Timeline<float> rotate;
    Timeline<Vec2> translate;
    Timeline<Vec2> scale;
};

struct SlotTimelines {
    int slot = -1;  // index in the rig
    std::vector<AttachmentKey> attachment;
    Timeline<Color> color;
};

class Animation {
public:
    Animation(std::string name, std::vector<BoneTimelines> bones, std::vector<SlotTimelines> slots,
              int boneCount, int slotCount);

    [[nodiscard]] const std::string& name() const { return _name; }
    // Seconds: the time of its last key (0 for an animation without keys).
    [[nodiscard]] float duration() const { return _duration; }

    [[nodiscard]] const std::vector<BoneTimelines>& bones() const { return _bones; }
    [[nodiscard]] const std::vector<SlotTimelines>& slots() const { return _slots; }
    // The timelines of a bone or slot of the rig, or nullptr when it keys none.
    [[nodiscard]] const BoneTimelines* ForBone(int bone) const;
    [[nodiscard]] const SlotTimelines* ForSlot(int slot) const;

private:
    std::string _name;
    float _duration = 0;
    std::vector<BoneTimelines> _bones;
    std::vector<SlotTimelines> _slots;
    std::vector<int> _boneIndex;  // rig bone -> index into _bones, or -1
    std::vector<int> _slotIndex;  // rig slot -> index into _slots, or -1
};

// The attachment a slot's keys show at time (the last key at or before it; the first key's
// before that).
[[nodiscard]] const std::optional<std::string>& AttachmentAt(const std::vector<AttachmentKey>& keys,
                                                             float time);

}  // namespace engine
