#pragma once
// What both skeleton components share: a rig's skeleton and the animation state that poses it,
// with the calls game code makes on a character (skins, slots, animations on tracks).
// SkeletonAnimation draws it in the world, SkeletonGraphic on a canvas.
//
// Designer fields (both components): "rig" (a rig name, rigs.h), "skin" (a skin of the rig worn
// at the start; default "default"), "animation" (played on track 0 at the start), "loop"
// (default true) and "timeScale" (default 1). A rig that cannot be read, or a skin or animation
// it lacks, stops the scene's loading.
//
// Without a rig the view draws nothing and its calls do nothing.

#include <memory>
#include <string_view>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class FieldReader;
class SkeletonData;

class SkeletonView {
public:
    // Uses the rig of that name from now on: a fresh skeleton in the setup pose wearing the
    // default skin, no animations. False, with a log line and nothing changed, when it cannot be
    // read.
    bool SetRig(std::string_view name);
    // The same with rig data at hand (nullptr: no rig).
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);

    [[nodiscard]] bool hasRig() const { return _data != nullptr; }
    // The rig's data (mix durations can be set there); only with a rig.
    [[nodiscard]] SkeletonData& skeletonData() const { return *_data; }
    [[nodiscard]] Skeleton& skeleton() const { return *_skeleton; }
    [[nodiscard]] AnimationState& state() const { return *_state; }

    // Plays an animation on a track, replacing what played there (AnimationState::SetAnimation).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // The animation playing on the track; empty when none.
    [[nodiscard]] std::string_view currentAnimationName(int track) const;
    // Wears the rig's skin of that name; false (logged) when there is none.
    bool SetSkin(std::string_view name);

    [[nodiscard]] float timeScale() const { return _timeScale; }
    // Negative reads as 0.
    void SetTimeScale(float scale);

    // Poses the skeleton from the animation state now (after a skin or slot change, say).
    void ApplyPose();

protected:
    SkeletonView() = default;
    SkeletonView(const SkeletonView&) = delete;  // part of a component
    SkeletonView& operator=(const SkeletonView&) = delete;
    ~SkeletonView() = default;

    // Advances the animations by delta seconds of game time.
    void Advance(float deltaSeconds);

    // Reads the shared designer fields.
    friend void ReadSkeletonViewFields(const FieldReader& in, SkeletonView& self);

private:
    std::shared_ptr<SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    float _timeScale = 1;
};

void ReadSkeletonViewFields(const FieldReader& in, SkeletonView& self);

}  // namespace engine
