/*
 * Plays clips on one skeleton track, so each new clip takes the place of the one before. Awake
 * finds the skeleton and sets the crossfades. Hello, pose and win then run a task that plays a
 * clip, waits for its duration and loops idle. Hello and pose keep the handle of that task so the
 * next request can stop it, while idle, lose and photo stop it and set the track directly.
 */
#include "game/screens/character_animation.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/framework/frame_task_utility.h"

namespace game {

void CharacterAnimation::Awake() {
    _skeleton = node().GetComponentInChildren<engine::SkeletonGraphic>(true);
    SetMixes();
}

void CharacterAnimation::SetMixes() {
    engine::SkeletonGraphic* view = _skeleton.get();
    if (!view || !view->hasRig()) return;
    engine::SkeletonData& data = view->skeletonData();
    // A crossfade belongs to one direction: idle blends into a pose in 0.2 seconds, and the pose
    // blends back in 0.4.
    for (const std::string& pose : _animPose) {
        data.SetMix(_animIdle, pose, kMixIdleToPose);
        data.SetMix(pose, _animIdle, kMixPoseToIdle);
    }
    for (const std::string& photo : _animPhoto)
        data.SetMix(_animIdle, photo, kMixIdleToPhoto);
}

const std::string* CharacterAnimation::Pick(const Choices& choices) {
    if (choices.empty()) return nullptr;
    // The pointer leads into the list itself, so it holds only while that list is unchanged.
    return &choices[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(choices.size())))];
}

// The name is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle across the wait.
engine::FrameTask CharacterAnimation::PlayOnceThenIdle(std::string animation) {
    engine::SkeletonGraphic* view = _skeleton.get();
    if (!view || !view->hasRig()) co_return;
    const engine::Animation* clip = view->skeletonData().FindAnimation(animation);
    if (!clip) co_return;
    view->SetAnimation(s_layerAll, animation, false);
    co_await engine::WaitSeconds{clip->duration()};
    // The skeleton is looked up again because it may have been destroyed during the wait.
    if (engine::SkeletonGraphic* still = _skeleton.get())
        still->SetAnimation(s_layerAll, _animIdle, true);
}

void CharacterAnimation::StartPlay(const std::string& animation) {
    Stop();
    _coPlay = FrameTaskUtility::Start(PlayOnceThenIdle(animation));
}

void CharacterAnimation::PlayIdle() {
    Stop();
    if (engine::SkeletonGraphic* view = _skeleton.get())
        view->SetAnimation(s_layerAll, _animIdle, true);
}

void CharacterAnimation::PlayHello() {
    if (const std::string* hello = Pick(_animHello)) StartPlay(*hello);
}

void CharacterAnimation::PlayPose() {
    if (const std::string* pose = Pick(_animPose)) StartPlay(*pose);
}

void CharacterAnimation::PlayWin() {
    Stop();
    // On this component, not remembered: the win plays out even if something else is asked for.
    if (const std::string* win = Pick(_animWin)) StartTask(PlayOnceThenIdle(*win));
}

void CharacterAnimation::PlayLose() {
    // A hello or pose still waiting would otherwise put idle over the lose loop when its time ran
    // out.
    Stop();
    const std::string* lose = Pick(_animLose);
    if (engine::SkeletonGraphic* view = _skeleton.get(); view && lose)
        view->SetAnimation(s_layerAll, *lose, true);
}

void CharacterAnimation::PlayPhoto(int index) {
    Stop();
    engine::SkeletonGraphic* view = _skeleton.get();
    if (!view || _animPhoto.empty()) return;
    // With three photos last is 2, so index 5 shows the third photo and -1 the first.
    const int last = static_cast<int>(_animPhoto.size()) - 1;
    view->SetAnimation(s_layerAll, _animPhoto[static_cast<size_t>(std::clamp(index, 0, last))],
                       false);
}

void CharacterAnimation::SetTimeScale(float timeScale) {
    if (engine::SkeletonGraphic* view = _skeleton.get()) view->SetTimeScale(timeScale);
}

void CharacterAnimation::Stop() {
    if (_coPlay) FrameTaskUtility::Stop(_coPlay);
    _coPlay = {};
}

void CharacterAnimation::OnDestroy() {
    Stop();
}

void CharacterAnimation::ReadFields(CharacterAnimation& self, const engine::FieldReader& in) {
    in("animIdle", self._animIdle);
    in("animHello", self._animHello);
    in("animPose", self._animPose);
    in("animWin", self._animWin);
    in("animLose", self._animLose);
    in("animPhoto", self._animPhoto);
}

REGISTER_COMPONENT(CharacterAnimation, &CharacterAnimation::ReadFields);

}  // namespace game
