/*
 * Keeps a rig, its skeleton and its animation state together and drives them for both components.
 * The three are replaced as a set, so testing the rig data alone tells whether the other two
 * exist. Time flows from Advance into the animation state, from there onto the skeleton's local
 * poses, and finally into the bones' matrices. Game code gets false or null and, for a bad rig or
 * skin name, a log line, while scene loading reports its errors through the field reader.
 */
#include "engine/skeleton/skeleton_view.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_load_error.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

bool SkeletonView::SetRig(std::string_view name) {
    try {
        // Loading finishes before anything is replaced, so an exception leaves the previous rig,
        // skeleton and animations in place.
        SetSkeletonData(Rigs::Load(name));
        return true;
    } catch (const SceneLoadError& e) {
        Log::Error(std::string("skeleton: ") + e.what());
        return false;
    }
}

// Skins, tracks and poses of the previous rig go with it, even when the same data is set again;
// the time scale stays.
void SkeletonView::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    _data = std::move(data);
    _skeleton = _data ? std::make_unique<Skeleton>(_data) : nullptr;
    _state = _data ? std::make_unique<AnimationState>(_data) : nullptr;
}

std::shared_ptr<TrackEntry> SkeletonView::SetAnimation(int track, std::string_view animation,
                                                       bool loop) {
    if (!_data) return nullptr;
    auto entry = _state->SetAnimation(track, animation, loop);
    // Posed at once, so what shows this frame already follows the call.
    if (entry) ApplyPose();
    return entry;
}

std::string_view SkeletonView::currentAnimationName(int track) const {
    return _data ? _state->currentAnimationName(track) : std::string_view();
}

bool SkeletonView::SetSkin(std::string_view name) {
    if (!_data) return false;
    if (_skeleton->SetSkin(name)) return true;
    Log::Error("skeleton: rig '" + _data->name() + "' has no skin '" + std::string(name) + "'");
    return false;
}

void SkeletonView::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

// The matrices must follow the state's changes, or parts would still be placed by the previous
// pose.
void SkeletonView::ApplyPose() {
    if (!_data) return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransforms();
}

// The scale affects only this view: a 0.02 s frame at scale 0.5 advances the state by 0.01 s. At
// scale 0 the state gets 0 s, yet the pose is still applied.
void SkeletonView::Advance(float deltaSeconds) {
    if (!_data) return;
    _state->Update(deltaSeconds * _timeScale);
    ApplyPose();
}

// The rig is read first because skin and animation names are checked against it. Those two are
// gathered into locals and applied at the end, once the loop flag is known too.
void ReadSkeletonViewFields(const FieldReader& in, SkeletonView& self) {
    in("rig", [&](std::string name) {
        try {
            self.SetSkeletonData(Rigs::Load(name));
        } catch (const SceneLoadError& e) {
            in.Fail("rig", e.what());
        }
    });
    std::string skin, animation;
    bool loop = true;
    in("skin", skin);
    in("animation", animation);
    in("loop", loop);
    in("timeScale", [&](float scale) {
        // Refused here, whereas SetTimeScale would quietly raise a negative value to 0.
        if (scale < 0) in.Fail("timeScale", "timeScale is at least 0");
        self.SetTimeScale(scale);
    });
    // With both fields given and no rig, the error is filed under "skin". The checks below use the
    // rig's objects directly and so depend on Fail not returning.
    if ((!skin.empty() || !animation.empty()) && !self.hasRig())
        in.Fail(skin.empty() ? "animation" : "skin", "needs a rig");
    // Calls the skeleton rather than the view's own SetSkin, so a wrong name is reported once, as
    // a field error, and not logged as well.
    if (!skin.empty() && !self._skeleton->SetSkin(skin))
        in.Fail("skin", "rig '" + self._data->name() + "' has no skin '" + skin + "'");
    if (!animation.empty() && !self._data->FindAnimation(animation))
        in.Fail("animation",
                "rig '" + self._data->name() + "' has no animation '" + animation + "'");
    if (!animation.empty()) self.SetAnimation(0, animation, loop);
}

}  // namespace engine
