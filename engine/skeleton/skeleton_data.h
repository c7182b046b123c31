#pragma once
// A rig as read from its file (content/rigs/NAME.json, described in content/rigs/README.md):
// bones, slots in draw order, skins, animations and the mix durations between animations.
// Read once per file and shared by every skeleton made from it (rigs.h).
//
// Everything but the mix durations is fixed once read. The mix durations belong to the rig, so a
// change made for one view is seen by every view of the same rig.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

// A bone's setup pose, relative to its parent (the skeleton's origin for a root bone).
struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed before this one; -1 for a root
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    float length = 0;  // rig units along the bone's x axis; for tools and debug drawing only
};

// A slot's setup: the bone it follows, its colour and the attachment it shows.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // empty: shows nothing
};

class SkeletonData {
public:
    SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                 std::vector<Skin> skins, std::vector<Animation> animations);
    SkeletonData(const SkeletonData&) = delete;  // shared, never copied
    SkeletonData& operator=(const SkeletonData&) = delete;

    // The rig's name ("demo/bear").
    [[nodiscard]] const std::string& name() const { return _name; }

    [[nodiscard]] const std::vector<BoneData>& bones() const { return _bones; }
    // Slots in draw order: the first is drawn first, at the back.
    [[nodiscard]] const std::vector<SlotData>& slots() const { return _slots; }
    [[nodiscard]] const std::vector<Skin>& skins() const { return _skins; }
    [[nodiscard]] const std::vector<Animation>& animations() const { return _animations; }

    // Index by name, or -1.
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] int FindSlot(std::string_view name) const;
    // By name, or nullptr.
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
    // The skin named "default" (empty when the file has none): parts every look shares.
    [[nodiscard]] const Skin& defaultSkin() const { return *_defaultSkin; }

    // Seconds over which one animation crossfades into another on a track: the pair's own
    // duration when set, else the default.
    [[nodiscard]] float MixDuration(std::string_view from, std::string_view to) const;
    [[nodiscard]] float defaultMix() const { return _defaultMix; }
    // Negative durations read as 0.
    void SetDefaultMix(float seconds);
    void SetMix(std::string_view from, std::string_view to, float seconds);

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<Animation> _animations;
    std::unique_ptr<Skin> _emptyDefault;  // when the file has no default skin
    const Skin* _defaultSkin = nullptr;
    float _defaultMix = 0;
    std::map<std::pair<std::string, std::string>, float> _mixes;
};

}  // namespace engine
