/*
 * Holds a parsed rig and answers lookups by name over its lists, along with the crossfade times
 * between animations. Lookups scan in list order, so the first of several equal names wins. A
 * default skin exists for every rig, which lets skeletons fall back to it without a null check.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones,
                           std::vector<SlotData> slots, std::vector<Skin> skins,
                           std::vector<Animation> animations)
    : _name(std::move(name)),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _skins(std::move(skins)),
      _animations(std::move(animations)) {
    _defaultSkin = FindSkin("default");
    if (!_defaultSkin) {
        _emptyDefault = std::make_unique<Skin>("default");
        _defaultSkin = _emptyDefault.get();
    }
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(_bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(_slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& skin : _skins)
        if (skin.name() == name) return &skin;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& animation : _animations)
        if (animation.name() == name) return &animation;
    return nullptr;
}

// Pairs are directed: a time set from "walk" to "run" does not apply from "run" to "walk", which
// gets the default unless set itself. A pair explicitly set to 0 stays 0 even when the default is
// longer.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    const auto it = _mixes.find(std::pair<std::string, std::string>(from, to));
    return it == _mixes.end() ? _defaultMix : it->second;
}

void SkeletonData::SetDefaultMix(float seconds) {
    _defaultMix = std::max(seconds, 0.0f);
}

void SkeletonData::SetMix(std::string_view from, std::string_view to, float seconds) {
    _mixes.insert_or_assign({std::string(from), std::string(to)}, std::max(seconds, 0.0f));
}

}  // namespace engine
